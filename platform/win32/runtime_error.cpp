#include "platform/runtime_error.h"

#include <windows.h>

#include <iterator>

#include "platform/win32/events.h"
#include "platform/win32/startup.h"
#include "platform/win32/wide.h"

namespace {
bool gReporting = false;
}

void RaiseRuntimeError(int code, const char* message) {
    // A failure while the error is being reported (an allocation inside the box's own work) must not recurse.
    if (gReporting)
        ExitProcess(static_cast<UINT>(-1));
    gReporting = true;
    SetEventsEnabled(false);

    char text[1024];
    FormatRuntimeErrorText(code, message, text, sizeof text);
    // No Text here: the heap may be what failed.
    wchar_t wideText[1024];
    int length = MultiByteToWideChar(kProgramCodePage, 0, text, -1, wideText, static_cast<int>(std::size(wideText)));
    if (length == 0)
        wideText[0] = L'\0';
    MessageBoxW(nullptr, wideText, L"错误", MB_OK | MB_ICONERROR);

    ClearExitRoutine();
    PlatformEnd();
    ExitProcess(static_cast<UINT>(-1));
}
