# The Qt 6 realisation of the platform, the program `zorbanex`, and the UI
# tests that start it on Qt's offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

file(GLOB qt_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
list(REMOVE_ITEM qt_sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)

add_library(zorbanex_qt STATIC ${qt_sources} ${CMAKE_CURRENT_SOURCE_DIR}/zorbanex.qrc)
set_target_properties(zorbanex_qt PROPERTIES AUTORCC ON)
target_include_directories(zorbanex_qt PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zorbanex_qt PUBLIC zorbanex_shell Qt6::Widgets)
if(TARGET zorbanex_firmware)
  target_link_libraries(zorbanex_qt PUBLIC zorbanex_firmware)
  target_compile_definitions(zorbanex_qt PRIVATE ZORBANEX_BUILT_IN_ROMS=1)
endif()

add_executable(zorbanex ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(zorbanex PRIVATE zorbanex_qt)

include(GNUInstallDirs)
install(TARGETS zorbanex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/zorbanex.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${PROJECT_SOURCE_DIR}/assets/zorbanex.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/zorbanex.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/zorbanex-k7.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# UI tests: the real program in a QApplication on the offscreen platform.
file(GLOB qt_test_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/qt/*.cpp)
if(qt_test_sources)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(tests_qt ${qt_test_sources})
  target_link_libraries(tests_qt PRIVATE zorbanex_qt Qt6::Test GTest::gtest)
  target_include_directories(tests_qt PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(tests_qt DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

# The real-time probe of scripts/realtime-check.sh: the program itself,
# timed against the wall clock.
add_executable(zorbanex-realtime-probe ${PROJECT_SOURCE_DIR}/tests/qt/probe/realtime_probe.cpp)
target_link_libraries(zorbanex-realtime-probe PRIVATE zorbanex_qt)

# The screenshot of the README: scripts/screenshot.sh runs it under Xvfb.
add_executable(zorbanex-screenshot-probe ${PROJECT_SOURCE_DIR}/tests/qt/probe/screenshot_probe.cpp)
target_link_libraries(zorbanex-screenshot-probe PRIVATE zorbanex_qt)

# A line typed into the real window under Xvfb by xdotool reaches the
# machine whole (tests/qt/typing_test.sh).
add_executable(zorbanex-typing-probe ${PROJECT_SOURCE_DIR}/tests/qt/probe/typing_probe.cpp)
target_link_libraries(zorbanex-typing-probe PRIVATE zorbanex_qt)
# The command line answers without a display (tests/qt/command_line_test.sh).
add_test(NAME CommandLineWithoutADisplay COMMAND ${PROJECT_SOURCE_DIR}/tests/qt/command_line_test.sh $<TARGET_FILE:zorbanex>)
set_tests_properties(CommandLineWithoutADisplay PROPERTIES TIMEOUT 60)

find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
if(XVFB_RUN AND XDOTOOL)
  add_test(NAME TypingUnderXvfb COMMAND ${PROJECT_SOURCE_DIR}/tests/qt/typing_test.sh $<TARGET_FILE:zorbanex-typing-probe>)
  set_tests_properties(TypingUnderXvfb PROPERTIES TIMEOUT 120
                       ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/qt/lsan.supp")
  # The right Control and AltGr as XTest types them (tests/qt/layouts_test.sh).
  add_test(NAME LayoutsUnderXvfb COMMAND ${PROJECT_SOURCE_DIR}/tests/qt/layouts_test.sh $<TARGET_FILE:zorbanex-typing-probe>)
  set_tests_properties(LayoutsUnderXvfb PROPERTIES TIMEOUT 120
                       ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/qt/lsan.supp")
  # The keys back after a dialog and its box, under a window manager (tests/qt/dialog_focus_test.sh).
  add_test(NAME DialogFocusUnderXvfb COMMAND ${PROJECT_SOURCE_DIR}/tests/qt/dialog_focus_test.sh $<TARGET_FILE:zorbanex-typing-probe>)
  set_tests_properties(DialogFocusUnderXvfb PROPERTIES TIMEOUT 120
                       ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/qt/lsan.supp")
  # A box takes the keys without a window manager (tests/qt/box_keys_test.sh).
  add_test(NAME BoxKeysUnderXvfb COMMAND ${PROJECT_SOURCE_DIR}/tests/qt/box_keys_test.sh $<TARGET_FILE:zorbanex>)
  set_tests_properties(BoxKeysUnderXvfb PROPERTIES TIMEOUT 120
                       ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/qt/lsan.supp")
endif()
