// The process starts here; the program's main routine runs inside, and the process ends with the code of the
// quit request that ended the message loop.
#include <windows.h>

#include <cstdlib>

#include "platform/runtime.h"
#include "platform/win32/startup.h"

#ifdef MORVANTA_PROBE
#include "platform/win32/probe.h"
#endif

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
#ifdef MORVANTA_PROBE
    ArmProbe();
#endif
    PlatformBegin();
    std::atexit(PlatformEnd);
    ProgramMain();
    PlatformEnd();
#ifdef MORVANTA_PROBE
    ReportOutstandingValues();
#endif
    ExitProcess(static_cast<UINT>(QuitCode()));
}
