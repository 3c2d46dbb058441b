# The firmware's tests run the real machine headless, through the runner's
# own start-up, and read the symbol tables the build keeps.
target_link_libraries(tests_firmware PRIVATE zorbanex_firmware zorbanex_headless)
target_compile_definitions(tests_firmware PRIVATE FIRMWARE_DIR="${ZORBANEX_FIRMWARE_DIR}")
include(${CMAKE_CURRENT_LIST_DIR}/float.cmake)
