add_library(zorbanex_headless STATIC ${CMAKE_CURRENT_SOURCE_DIR}/headless.cpp)
target_link_libraries(zorbanex_headless PUBLIC zorbanex_machine zorbanex_devices zorbanex_files zorbanex_assets)
if(TARGET zorbanex_firmware)
  target_link_libraries(zorbanex_headless PUBLIC zorbanex_firmware)
else()
  target_compile_definitions(zorbanex_headless PRIVATE ZORBANEX_NO_FIRMWARE)
endif()

add_executable(zorbanex-run ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(zorbanex-run PRIVATE zorbanex_headless)
install(TARGETS zorbanex-run)

# The tape tool, with the machine doing its programs' tokens and listings.
add_library(zorbanex_tape_tool STATIC ${CMAKE_CURRENT_SOURCE_DIR}/basic_session.cpp
                                      ${CMAKE_CURRENT_SOURCE_DIR}/tape_tool.cpp)
target_link_libraries(zorbanex_tape_tool PUBLIC zorbanex_machine zorbanex_devices zorbanex_files)
if(TARGET zorbanex_firmware)
  target_link_libraries(zorbanex_tape_tool PUBLIC zorbanex_firmware)
else()
  target_compile_definitions(zorbanex_tape_tool PRIVATE ZORBANEX_NO_FIRMWARE)
endif()

add_executable(zorbanex-tape ${CMAKE_CURRENT_SOURCE_DIR}/tape_main.cpp)
target_link_libraries(zorbanex-tape PRIVATE zorbanex_tape_tool)
install(TARGETS zorbanex-tape)
include(${PROJECT_SOURCE_DIR}/soak/soak.cmake)
