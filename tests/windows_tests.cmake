# Window tests: the real main window under Wine, driven through the system's input queue.
add_executable(window_tests
  window/window_test_main.cpp
  window/driver.cpp
  window/preview_lines.cpp
  window/main_window_test.cpp
  window/script_choice_test.cpp
  window/size_choice_test.cpp
  window/preview_test.cpp
  window/long_walk_test.cpp
  window/hostile_input_test.cpp
  ${PROJECT_SOURCE_DIR}/app/ui/morvanta.rc
)
target_include_directories(window_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(window_tests PRIVATE morvanta_app GTest::gtest)
add_test(NAME window COMMAND window_tests)
set_tests_properties(window PROPERTIES TIMEOUT 900)

# The program file for the process tests: the same program, with the probe that reports and injects faults.
add_executable(MorvantaProbe WIN32
  ${PROJECT_SOURCE_DIR}/platform/win32/process_entry.cpp
  ${PROJECT_SOURCE_DIR}/platform/win32/probe.cpp
  ${PROJECT_SOURCE_DIR}/app/ui/morvanta.rc
)
target_compile_definitions(MorvantaProbe PRIVATE MORVANTA_PROBE)
target_link_libraries(MorvantaProbe PRIVATE morvanta_app)
target_link_options(MorvantaProbe PRIVATE -municode)

# Process tests: start the probe, drive and close its window from outside, read its exit code and trace.
add_executable(process_tests process/process_test.cpp)
target_include_directories(process_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(process_tests PRIVATE morvanta_portable GTest::gtest_main)
add_dependencies(process_tests MorvantaProbe)
add_test(NAME process COMMAND process_tests)
set_tests_properties(process PROPERTIES TIMEOUT 300)
