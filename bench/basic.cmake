# The classic BASIC benchmarks in the 14K and the 8K BASIC, run headless through the
# runner's own code (zorbanex_headless), timed from the emulated cycles.
add_executable(zorbanex-basic-bench basic_bench.cpp)
target_include_directories(zorbanex-basic-bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(zorbanex-basic-bench PRIVATE zorbanex_headless)
