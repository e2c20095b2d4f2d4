// The platform's own start and end around the program's main routine.
#pragma once

#include <windows.h>

#include "platform/description.h"

// Before the program's main routine: OLE on the GUI thread, the common controls.
void PlatformBegin();
// The end-of-run clean-up: no handler runs from here on; the exit routine runs once (its slot is emptied as it
// runs); the platform's resources go; OLE is uninitialised. Safe to call again: the second call does nothing.
void PlatformEnd();
// The run-time error exit empties the slot before it cleans up, so the routine then never runs.
void ClearExitRoutine();
// The code carried by the quit request that ended the message loop.
int QuitCode();

// One message of the GUI thread: the window's keys are taken before the focused control sees them, the rest is
// translated and dispatched. The message loop and the tests' pump both go through here.
void ProcessMessage(MSG& message);
// Called when a window of the program has been destroyed; posts the quit request after the last one.
void WindowDestroyed();

// The descriptions CompleteStartup loads: the program's own unless a test has put others in their place.
void UseProgramDescription(const ProgramDescription* program);
const ProgramDescription& LoadedProgram();

using TraceSink = void (*)(const char* line);
// Tells the process probe when the exit routine runs.
void SetExitTrace(TraceSink sink);
