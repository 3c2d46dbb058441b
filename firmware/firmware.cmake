# The three ROM images: assembled from our sources by dasm, checked (exact
# size, vectors, fixed entries, the key wait) and embedded in the program
# as the library zorbanex_firmware. Listings and symbol tables stay beside
# the images in the build tree: ${ZORBANEX_FIRMWARE_DIR}/NAME.{bin,lst,sym}.

set(firmware_dir ${CMAKE_CURRENT_BINARY_DIR})
set(ZORBANEX_FIRMWARE_DIR ${firmware_dir} CACHE INTERNAL "")
# Every image includes shared files: any source changed assembles all three.
file(GLOB_RECURSE firmware_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.asm)
set(assemble_script ${CMAKE_CURRENT_SOURCE_DIR}/assemble_image.cmake)

# firmware_image(<name> <start> <size> [VECTORS irq swi nmi reset] [KEYWAIT])
function(firmware_image name start size)
  cmake_parse_arguments(PARSE_ARGV 3 image "KEYWAIT" "" "VECTORS")
  set(out ${firmware_dir}/${name})
  add_custom_command(
    OUTPUT ${out}.bin ${out}.lst ${out}.sym
    COMMAND ${CMAKE_COMMAND} -DDASM=${DASM} -DNAME=${name} -DOUT=${out} -DSTART=${start} -DSIZE=${size}
            "-DVECTORS=${image_VECTORS}" -DKEYWAIT=${image_KEYWAIT} -P ${assemble_script}
    DEPENDS ${firmware_sources} ${assemble_script}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Assembling and checking the ${name} image"
    VERBATIM)
endfunction()

firmware_image(basic14k C800 14336 VECTORS CB88 DA9A DE9F D52B KEYWAIT)
firmware_image(basic8k C000 8192 KEYWAIT)
firmware_image(monitor F800 2048 VECTORS F84E F853 F858 FECC)

set(images ${firmware_dir}/basic14k.bin ${firmware_dir}/basic8k.bin ${firmware_dir}/monitor.bin)
set(embedded ${firmware_dir}/rom_images.cpp)
add_custom_command(
  OUTPUT ${embedded}
  COMMAND ${CMAKE_COMMAND} -DBASIC14K=${firmware_dir}/basic14k.bin -DBASIC8K=${firmware_dir}/basic8k.bin
          -DMONITOR=${firmware_dir}/monitor.bin -DOUTPUT=${embedded} -P ${CMAKE_CURRENT_SOURCE_DIR}/embed_images.cmake
  DEPENDS ${images} ${CMAKE_CURRENT_SOURCE_DIR}/embed_images.cmake
  COMMENT "Embedding the ROM images"
  VERBATIM)
add_custom_target(firmware_images DEPENDS ${images} ${embedded})

add_library(zorbanex_firmware STATIC ${CMAKE_CURRENT_SOURCE_DIR}/built_in_roms.cpp ${embedded})
target_include_directories(zorbanex_firmware PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zorbanex_firmware PUBLIC zorbanex_core)
add_dependencies(zorbanex_firmware firmware_images)

# The entry points and RAM cells the C++ code uses, from the symbol tables:
# "firmware/firmware_entries.h" in the build tree, through zorbanex_firmware_entries.
set(entries ${firmware_dir}/firmware_entries.h)
set(symbol_tables ${firmware_dir}/basic14k.sym ${firmware_dir}/basic8k.sym ${firmware_dir}/monitor.sym)
add_custom_command(
  OUTPUT ${entries}
  COMMAND ${CMAKE_COMMAND} -DBASIC14K=${firmware_dir}/basic14k.sym -DBASIC8K=${firmware_dir}/basic8k.sym
          -DMONITOR=${firmware_dir}/monitor.sym -DOUTPUT=${entries} -P ${CMAKE_CURRENT_SOURCE_DIR}/entries.cmake
  DEPENDS ${symbol_tables} ${CMAKE_CURRENT_SOURCE_DIR}/entries.cmake
  COMMENT "Writing the firmware's entry points"
  VERBATIM)
add_custom_target(firmware_entries DEPENDS ${entries})
add_library(zorbanex_firmware_entries INTERFACE)
target_include_directories(zorbanex_firmware_entries INTERFACE ${PROJECT_BINARY_DIR})
add_dependencies(zorbanex_firmware_entries firmware_entries)
