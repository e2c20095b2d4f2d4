#include <windows.h>

#include "platform/message_box.h"
#include "platform/win32/wide.h"

int ShowMessageBox(const char* text, int style, const char* title) {
    std::wstring wideText = Widen(text);
    std::wstring wideTitle = Widen(title ? title : "信息：");
    // An ownerless box gives the activation back to no window in particular; the user expects the window and
    // the control that had the focus to get it back.
    HWND active = GetActiveWindow(), focus = GetFocus();
    int pressed = MessageBoxW(nullptr, wideText.c_str(), wideTitle.c_str(), static_cast<UINT>(style) | MB_TASKMODAL);
    if (IsWindow(active))
        SetActiveWindow(active);
    if (IsWindow(focus))
        SetFocus(focus);
    // The program counts its buttons from OK = 0.
    return pressed > 0 ? pressed - IDOK : 0;
}
