// Start and stop of the program inside the platform.
#pragma once

#include "platform/description.h"

// Provided by the program: called once on the GUI thread; the program's whole interactive life passes inside.
int ProgramMain();

// Loads and checks the stored window descriptions and binds their events; makes the program's folder the
// current directory. Takes the run-time error exit when the descriptions cannot be loaded.
void CompleteStartup();
// The routine the platform runs once at the end of a normal run; a later registration replaces the earlier.
void RegisterExitRoutine(void (*routine)());
// Builds the window hidden, fires its created event, then shows it. The run-time error exit when it cannot.
void OpenStartWindow(const WindowDescription& window);
// Dispatches messages until the quit request posted when the last window is destroyed; at once when none is open.
void RunMessageLoop();
