# zorbanex_assemble(<target> <source.asm> <output.bin>): assemble a 6803
# source with dasm into a raw image, keeping its listing and symbols beside
# it. dasm fails the build on any error in the source, and -R removes the
# partial image so that the next build tries again.
function(zorbanex_assemble target source output)
  get_filename_component(source_path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(base ${output} NAME_WE)
  get_filename_component(out_dir ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output} ${out_dir}/${base}.lst ${out_dir}/${base}.sym
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${DASM} ${source_path} -f3 -o${output} -l${out_dir}/${base}.lst -s${out_dir}/${base}.sym -R
    DEPENDS ${source_path}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Assembling ${source}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${output})
endfunction()
