# The number library's routine tests run a harness image of the library
# alone, which dasm assembles from the firmware folder so that the
# library's includes resolve as they do in the ROM images. The benchmark
# (bench/float.cmake) runs the same image.
set(float_harness_dir ${PROJECT_BINARY_DIR}/tests/firmware)
set(float_harness ${float_harness_dir}/float_harness)
file(GLOB float_library CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/firmware/lib/*.asm)
add_custom_command(
  OUTPUT ${float_harness}.bin ${float_harness}.lst ${float_harness}.sym
  COMMAND ${CMAKE_COMMAND} -E make_directory ${float_harness_dir}
  COMMAND ${DASM} ${CMAKE_CURRENT_LIST_DIR}/float_harness.asm -f3 -o${float_harness}.bin
          -l${float_harness}.lst -s${float_harness}.sym -R
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/float_harness.asm ${float_library}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/firmware
  COMMENT "Assembling the number library's harness"
  VERBATIM)
add_custom_target(float_harness DEPENDS ${float_harness}.bin)
add_dependencies(tests_firmware float_harness)
target_compile_definitions(tests_firmware PRIVATE FLOAT_HARNESS_DIR="${float_harness_dir}")
