/*
 * Brackets the program's run. PlatformBegin sets up OLE and the common controls, CompleteStartup
 * checks and binds the program's description, RunMessageLoop pumps messages until a quit request,
 * and PlatformEnd takes things down again. CompleteStartup has to come before LoadedProgram, which
 * dereferences the pointer set there. The steps share plain file-level variables with no locking.
 */
#include "platform/win32/startup.h"

#include <commctrl.h>
#include <iterator>
#include <ole2.h>

#include "platform/runtime.h"
#include "platform/runtime_error.h"
#include "platform/win32/description_check.h"
#include "platform/win32/events.h"
#include "platform/win32/keyboard.h"
#include "platform/win32/window.h"

namespace {
void (*gExitRoutine)() = nullptr;
bool gOleInitialised = false;
bool gEnded = false;
bool gLoopRunning = false;
int gQuitCode = 0;
const ProgramDescription* gProgramOverride = nullptr;
const ProgramDescription* gLoadedProgram = nullptr;
TraceSink gExitTrace = nullptr;

void MakeProgramFolderCurrent() {
    wchar_t path[MAX_PATH * 4];
    DWORD length = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
    if (length == 0 || length >= std::size(path))
        return;
    // Cuts at the last backslash, so C:\app\run.exe leaves C:\app. The test comes before the
    // decrement, which lets the unsigned index stop at 0 without wrapping.
    for (DWORD i = length; i-- > 0;) {
        if (path[i] == L'\\') {
            path[i] = L'\0';
            SetCurrentDirectoryW(path);
            return;
        }
    }
}
} // namespace

void PlatformBegin() {
    // S_FALSE (OLE already initialised on this thread) counts as success too, and it also needs
    // its matching OleUninitialize.
    gOleInitialised = SUCCEEDED(OleInitialize(nullptr));
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

void PlatformEnd() {
    if (gEnded)
        return;
    // Set before any work, so a call that comes back in from the exit routine returns at once.
    gEnded = true;
    SetEventsEnabled(false);
    if (void (*routine)() = gExitRoutine) {
        gExitRoutine = nullptr;
        if (gExitTrace)
            gExitTrace("exit routine");
        routine();
    }
    // Windows still open (the run-time error exit can come while the main window exists) go before OLE does.
    while (!OpenWindows().empty())
        DestroyWindow(OpenWindows().back()->Handle());
    if (gOleInitialised)
        OleUninitialize();
    gOleInitialised = false;
}

void ClearExitRoutine() { gExitRoutine = nullptr; }
int QuitCode() { return gQuitCode; }
void SetExitTrace(TraceSink sink) { gExitTrace = sink; }

void UseProgramDescription(const ProgramDescription* program) { gProgramOverride = program; }

const ProgramDescription& LoadedProgram() { return *gLoadedProgram; }

void CompleteStartup() {
    const ProgramDescription& program = gProgramOverride ? *gProgramOverride : StoredProgram();
    if (!DescriptionIsValid(program) || !BindHandlers(program))
        RaiseRuntimeError(0, "载入窗口模板数据段出错!");
    gLoadedProgram = &program;
    MakeProgramFolderCurrent();
}

void RegisterExitRoutine(void (*routine)()) { gExitRoutine = routine; }

void ProcessMessage(MSG& message) {
    if (TranslateWindowKey(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void WindowDestroyed() {
    // Outside the loop no quit is posted: RunMessageLoop returns by itself when no window is open,
    // and PlatformEnd destroys windows after the loop has ended.
    if (OpenWindows().empty() && gLoopRunning)
        PostQuitMessage(0);
}

void RunMessageLoop() {
    if (OpenWindows().empty())
        return;
    gLoopRunning = true;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        ProcessMessage(message);
    gLoopRunning = false;
    gQuitCode = static_cast<int>(message.wParam);
}
