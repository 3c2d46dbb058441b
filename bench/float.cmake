# The number library's cycle counts: the routine tests' harness image run
# in the core (tests/firmware/float.cmake assembles it).
add_executable(zorbanex-float-bench float_bench.cpp ${PROJECT_SOURCE_DIR}/tests/firmware/float_format.cpp
                                    ${PROJECT_SOURCE_DIR}/tests/firmware/float_machine.cpp)
target_include_directories(zorbanex-float-bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/firmware ${PROJECT_SOURCE_DIR})
target_link_libraries(zorbanex-float-bench PRIVATE zorbanex_core)
target_compile_definitions(zorbanex-float-bench PRIVATE FLOAT_HARNESS_DIR="${PROJECT_BINARY_DIR}/tests/firmware")
add_dependencies(zorbanex-float-bench float_harness)
