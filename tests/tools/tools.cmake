# The runner's end-to-end tests use a small echo ROM assembled here.
set(echo_rom_bin ${CMAKE_CURRENT_BINARY_DIR}/tools/echo_rom.bin)
zorbanex_assemble(tools_echo_rom ${CMAKE_CURRENT_SOURCE_DIR}/tools/echo_rom.asm ${echo_rom_bin})
add_dependencies(tests_tools tools_echo_rom zorbanex-run)
target_compile_definitions(tests_tools PRIVATE ECHO_ROM_BIN="${echo_rom_bin}" ZORBANEX_RUN="$<TARGET_FILE:zorbanex-run>")

# The tape tool: in the same program, and once as the installed command.
target_link_libraries(tests_tools PRIVATE zorbanex_tape_tool)
add_dependencies(tests_tools zorbanex-tape)
target_compile_definitions(tests_tools PRIVATE ZORBANEX_TAPE="$<TARGET_FILE:zorbanex-tape>")
