# The number library's routine tests run harness images of the library
# alone, which dasm assembles from the firmware folder so that the
# library's includes resolve as they do in the ROM images: the full
# library (float_harness; the benchmark, bench/float.cmake, runs it too)
# and the compact build of the 8K BASIC (float_compact_harness; the 8K
# image's own build is what fails when that build outgrows its room).
set(float_harness_dir ${PROJECT_BINARY_DIR}/tests/firmware)
file(GLOB float_library CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/firmware/lib/*.asm
     ${PROJECT_SOURCE_DIR}/firmware/lib/compact/*.asm)
foreach(harness float_harness float_compact_harness)
  set(image ${float_harness_dir}/${harness})
  add_custom_command(
    OUTPUT ${image}.bin ${image}.lst ${image}.sym
    COMMAND ${CMAKE_COMMAND} -E make_directory ${float_harness_dir}
    COMMAND ${DASM} ${CMAKE_CURRENT_LIST_DIR}/${harness}.asm -f3 -o${image}.bin -l${image}.lst -s${image}.sym -R
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${harness}.asm ${float_library}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/firmware
    COMMENT "Assembling the number library's harness ${harness}"
    VERBATIM)
  add_custom_target(${harness} DEPENDS ${image}.bin)
  add_dependencies(tests_firmware ${harness})
endforeach()
target_compile_definitions(tests_firmware PRIVATE FLOAT_HARNESS_DIR="${float_harness_dir}")
