// Dispatch of the events of windows and controls to the program's handlers.
#pragma once

#include "platform/description.h"

// Off while a window is being built (those events are dropped, not queued) and from a run-time error on.
void SetEventsEnabled(bool enabled);
bool EventsEnabled();

// Calls the handler bound to that event of that control (null: the window itself), if any, synchronously.
void FireEvent(const WindowDescription& window, const char* control, EventKind event);

// Resolves every binding of the stored descriptions against the handler table; false when one does not resolve.
bool BindHandlers(const ProgramDescription& program);

// Tells an observer (tests, the process probe) of every handler that runs, just before it runs.
using HandlerObserver = void (*)(const char* handlerName);
void SetHandlerObserver(HandlerObserver observer);
