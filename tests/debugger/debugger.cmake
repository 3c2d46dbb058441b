# dasm assembles every defined opcode at build time; the disassembler test
# walks the binary and compares it with the source.
set(all_opcodes_asm ${CMAKE_CURRENT_SOURCE_DIR}/debugger/all_opcodes.asm)
set(all_opcodes_bin ${CMAKE_CURRENT_BINARY_DIR}/debugger/all_opcodes.bin)
zorbanex_assemble(debugger_all_opcodes ${all_opcodes_asm} ${all_opcodes_bin})
add_dependencies(tests_debugger debugger_all_opcodes)
target_compile_definitions(tests_debugger PRIVATE
  ALL_OPCODES_ASM="${all_opcodes_asm}"
  ALL_OPCODES_BIN="${all_opcodes_bin}")
target_link_libraries(tests_debugger PRIVATE zorbanex_shell)
