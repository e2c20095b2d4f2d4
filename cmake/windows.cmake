# The Win32 platform, the program, and the program file.
add_library(morvanta_platform STATIC
  platform/win32/wide.cpp
  platform/win32/runtime_error.cpp
  platform/win32/startup.cpp
  platform/win32/events.cpp
  platform/win32/window.cpp
  platform/win32/description_check.cpp
  platform/win32/keyboard.cpp
  platform/win32/controls.cpp
  platform/win32/combo_box.cpp
  platform/win32/radio_box.cpp
  platform/win32/check_list.cpp
  platform/win32/rich_text.cpp
  platform/win32/redraw_throttle.cpp
  platform/win32/font_enumeration.cpp
  platform/win32/message_box.cpp
  platform/win32/icon.cpp
)
target_link_libraries(morvanta_platform PUBLIC morvanta_portable gdi32 comctl32 ole32)
target_compile_options(morvanta_platform PRIVATE ${MORVANTA_WARNINGS})

add_library(morvanta_app STATIC
  app/program_main.cpp
  app/main_window_created.cpp
  app/font_list.cpp
  app/script_choice.cpp
  app/size_choice.cpp
  app/preview_request.cpp
  app/sample_line.cpp
  app/handlers.cpp
  app/ui/main_window.cpp
)
target_link_libraries(morvanta_app PUBLIC morvanta_platform)
target_compile_options(morvanta_app PRIVATE ${MORVANTA_WARNINGS})

add_executable(Morvanta WIN32 platform/win32/process_entry.cpp app/ui/morvanta.rc)
target_link_libraries(Morvanta PRIVATE morvanta_app)
target_link_options(Morvanta PRIVATE -municode)

