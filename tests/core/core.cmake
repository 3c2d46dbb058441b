# The core's tests also run the benchmark's 6803 program.
target_sources(tests_core PRIVATE ${PROJECT_SOURCE_DIR}/bench/workload.cpp)
target_compile_definitions(tests_core PRIVATE WORKLOAD_BIN="${ZORBANEX_WORKLOAD_BIN}")
add_dependencies(tests_core bench_workload)
