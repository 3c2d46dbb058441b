# The device fault tests run the runner itself, as a process of its own.
add_dependencies(tests_reliability zorbanex-run)
target_compile_definitions(tests_reliability PRIVATE ZORBANEX_RUN="$<TARGET_FILE:zorbanex-run>")
