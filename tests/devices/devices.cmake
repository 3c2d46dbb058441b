# The tape tool, run as its own process beside the recorder.
add_dependencies(tests_devices zorbanex-tape)
target_compile_definitions(tests_devices PRIVATE ZORBANEX_TAPE="$<TARGET_FILE:zorbanex-tape>")
