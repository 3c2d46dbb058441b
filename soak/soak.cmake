# The soak run: random BASIC programs and keys for a long emulated time.
add_executable(zorbanex-soak ${PROJECT_SOURCE_DIR}/soak/soak.cpp)
target_include_directories(zorbanex-soak PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(zorbanex-soak PRIVATE zorbanex_headless)
add_test(NAME SoakShort COMMAND zorbanex-soak --cycles 200000000 --seed 1)
add_test(NAME SoakShort8K COMMAND zorbanex-soak --basic 8K --cycles 1000000000 --seed 1)
