/*
 * Finds the routine that answers an event and runs it within the call. BindHandlers comes first:
 * it checks the handler of every binding and then remembers the program; until it has succeeded
 * once, FireEvent does nothing. FireEvent goes from window, control and event to a handler name,
 * and from that name to the routine in the program's table.
 */
#include "platform/win32/events.h"

#include <cstring>

#include "platform/win32/redraw_throttle.h"

namespace {
bool gEventsEnabled = true;
const ProgramDescription* gBoundProgram = nullptr;
HandlerObserver gHandlerObserver = nullptr;

// Two null names are equal, so a binding with a null control matches an event of the window
// itself.
bool SameName(const char* a, const char* b) { return (a == nullptr || b == nullptr) ? a == b : std::strcmp(a, b) == 0; }

const HandlerEntry* FindHandler(const ProgramDescription& program, const char* name) {
    for (int i = 0; i < program.handlerCount; ++i)
        if (SameName(program.handlers[i].name, name))
            return &program.handlers[i];
    return nullptr;
}
} // namespace

void SetEventsEnabled(bool enabled) { gEventsEnabled = enabled; }
bool EventsEnabled() { return gEventsEnabled; }
void SetHandlerObserver(HandlerObserver observer) { gHandlerObserver = observer; }

bool BindHandlers(const ProgramDescription& program) {
    for (int w = 0; w < program.windowCount; ++w) {
        const WindowDescription& window = *program.windows[w];
        for (int b = 0; b < window.bindingCount; ++b) {
            const HandlerEntry* entry = FindHandler(program, window.bindings[b].handler);
            if (entry == nullptr || entry->routine == nullptr)
                return false;
        }
    }
    // Reached only when all bindings resolved, so a failed call leaves the earlier program bound.
    // Only the address is kept: the description must outlive the events.
    gBoundProgram = &program;
    return true;
}

void FireEvent(const WindowDescription& window, const char* control, EventKind event) {
    if (!gEventsEnabled || gBoundProgram == nullptr)
        return;
    for (int b = 0; b < window.bindingCount; ++b) {
        const EventBinding& binding = window.bindings[b];
        if (binding.event != event || !SameName(binding.control, control))
            continue;
        const HandlerEntry* entry = FindHandler(*gBoundProgram, binding.handler);
        if (gHandlerObserver)
            gHandlerObserver(entry->name);
        HandlerWrites writes;
        entry->routine();
        // The first matching binding ends the search; a later one for the same control and event
        // does not run.
        return;
    }
}
