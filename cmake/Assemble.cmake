# zorbanex_assemble(<target> <source.asm> <output.bin> [INCBIN <file>...]):
# assemble a 6803 source with dasm into a raw image, keeping its listing and
# symbols beside it. Files named after INCBIN are built first, and their
# folders searched by the source's `incbin`. dasm fails the build on any
# error in the source, and -R removes the partial image so that the next
# build tries again.
function(zorbanex_assemble target source output)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "INCBIN")
  get_filename_component(source_path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(base ${output} NAME_WE)
  get_filename_component(out_dir ${output} DIRECTORY)
  set(search)
  foreach(file IN LISTS arg_INCBIN)
    get_filename_component(dir ${file} DIRECTORY)
    list(APPEND search -I${dir})
  endforeach()
  add_custom_command(
    OUTPUT ${output} ${out_dir}/${base}.lst ${out_dir}/${base}.sym
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${DASM} ${source_path} -f3 -o${output} -l${out_dir}/${base}.lst -s${out_dir}/${base}.sym ${search} -R
    DEPENDS ${source_path} ${arg_INCBIN}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Assembling ${source}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${output})
endfunction()
