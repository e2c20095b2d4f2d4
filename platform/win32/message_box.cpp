#include <windows.h>

#include "platform/message_box.h"
#include "platform/win32/wide.h"

int ShowMessageBox(const char* text, int style, const char* title) {
    std::wstring wideText = Widen(text);
    std::wstring wideTitle = Widen(title ? title : "信息：");
    int pressed = MessageBoxW(nullptr, wideText.c_str(), wideTitle.c_str(), static_cast<UINT>(style) | MB_TASKMODAL);
    // The program counts its buttons from OK = 0.
    return pressed > 0 ? pressed - IDOK : 0;
}
