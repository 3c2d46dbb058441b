# Text injection: a small 6803 program with the ROM's key wait, placed in
# the 14K ROM image by the injector tests.
set(key_wait_bin ${CMAKE_CURRENT_BINARY_DIR}/devices/key_wait.bin)
zorbanex_assemble(devices_key_wait ${CMAKE_CURRENT_SOURCE_DIR}/devices/key_wait.asm ${key_wait_bin})
add_dependencies(tests_devices devices_key_wait)
target_compile_definitions(tests_devices PRIVATE KEY_WAIT_BIN="${key_wait_bin}")
