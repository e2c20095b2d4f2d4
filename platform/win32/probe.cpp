/*
 * Sets up the trace and one chosen fault from environment variables, before the platform starts.
 * ArmProbe registers TraceHandler as the handler observer and Trace as the exit trace, so later
 * lines arrive through those callbacks. Without a trace file the lines are dropped, but a fault
 * still takes effect.
 */
#include "platform/win32/probe.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/value_accounting.h"
#include "platform/win32/events.h"
#include "platform/win32/startup.h"
#include "platform/win32/window.h"

namespace {

FILE* gTrace = nullptr;
std::size_t gPreviewFailSizeBytes = 0;

void Trace(const char* line) {
    if (gTrace) {
        std::fprintf(gTrace, "%s\n", line);
        // Flushed line by line, so that the file is complete up to the point where a run-time
        // error ends the process.
        std::fflush(gTrace);
    }
}

void TraceHandler(const char* name) {
    char line[128];
    std::snprintf(line, sizeof line, "handler %s", name);
    Trace(line);
    // The observer runs before the routine, so the failure is already armed when the handler makes
    // its first allocation.
    if (gPreviewFailSizeBytes != 0 && std::strcmp(name, "OnPreviewClicked") == 0)
        ValueAccounting::FailAllocation(gPreviewFailSizeBytes);
}

// The stored program with two controls of one name in its first window.
void BreakStoredDescription() {
    // Static, because the program description handed over at the end points into these copies
    // after the function has returned. The controls are copied too, which leaves the stored
    // description unchanged.
    static std::vector<ControlDescription> controls;
    static WindowDescription window;
    static const WindowDescription* windows[1];
    static ProgramDescription program;
    const ProgramDescription& stored = StoredProgram();
    window = *stored.windows[0];
    controls.assign(window.controls, window.controls + window.controlCount);
    controls[1].name = controls[0].name;
    window.controls = controls.data();
    windows[0] = &window;
    program = {windows, 1, stored.handlers, stored.handlerCount};
    UseProgramDescription(&program);
}

} // namespace

void ArmProbe() {
    if (const char* path = std::getenv("MORVANTA_TRACE"))
        gTrace = std::fopen(path, "w");
    SetHandlerObserver(TraceHandler);
    SetExitTrace(Trace);
    const char* fault = std::getenv("MORVANTA_FAULT");
    if (fault == nullptr)
        return;
    if (std::strcmp(fault, "description") == 0) {
        BreakStoredDescription();
    } else if (std::strcmp(fault, "window") == 0) {
        FailControlCreation(StoredProgram().windows[0]->controls[2].name);
    } else if (std::strncmp(fault, "preview-alloc:", 14) == 0) {
        // The size is only noted here. A number that cannot be read gives 0, which leaves the
        // fault off.
        gPreviewFailSizeBytes = std::strtoul(fault + 14, nullptr, 10);
    } else if (std::strncmp(fault, "alloc:", 6) == 0) {
        char* end = nullptr;
        unsigned long size = std::strtoul(fault + 6, &end, 10);
        // "alloc:64:2" gives size 64 and skip 2; "alloc:64" stops at the end of the string and
        // gives skip 0.
        int skip = *end == ':' ? std::atoi(end + 1) : 0;
        ValueAccounting::FailAllocation(size, skip);
    }
}

void ReportOutstandingValues() {
    char line[64];
    std::snprintf(line, sizeof line, "outstanding %ld", ValueAccounting::Outstanding());
    Trace(line);
}
