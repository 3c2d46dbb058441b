# Text injection: a small 6803 program with the ROM's key wait, placed in
# the 14K ROM image by the injector tests.
set(key_wait_bin ${CMAKE_CURRENT_BINARY_DIR}/machine/key_wait.bin)
zorbanex_assemble(machine_key_wait ${CMAKE_CURRENT_SOURCE_DIR}/machine/key_wait.asm ${key_wait_bin})
add_dependencies(tests_machine machine_key_wait)
target_compile_definitions(tests_machine PRIVATE KEY_WAIT_BIN="${key_wait_bin}")
# The clock runs the benchmark's 6803 program too.
target_sources(tests_machine PRIVATE ${PROJECT_SOURCE_DIR}/bench/workload.cpp)
target_compile_definitions(tests_machine PRIVATE WORKLOAD_BIN="${ZORBANEX_WORKLOAD_BIN}")
add_dependencies(tests_machine bench_workload)
