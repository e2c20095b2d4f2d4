/*
 * Runs the program from start-up to the end of its message loop, and defines and builds the two
 * globals. InitGlobals has to come before the window is opened, because the created handler writes
 * the size through SampleFormat.
 */
#include <new>

#include "app/globals.h"
#include "app/ui/main_window.h"
#include "platform/runtime.h"

CharFormat* SampleFormat = nullptr;
Text SampleText;

namespace {
void EmptyRoutine() {}

int StartHook() {
    EmptyRoutine();
    return 0;
}
} // namespace

void InitGlobals() {
    void* record = AllocateValue(sizeof(CharFormat));
    SampleFormat = new (record) CharFormat{}; // cleared: no name, size 0, offset 0, no effects, colour 0
    SampleFormat->fontName = Text::Copy("宋体");
    SampleFormat->sizePoints = 9;
    SampleFormat->colour = kAutomaticColour;
}

void FreeGlobals() {
    SampleFormat->fontName = Text();
    // The object was built with placement new, so its destructor is called by hand before its
    // storage is released.
    SampleFormat->~CharFormat();
    ReleaseValue(SampleFormat);
    SampleText = Text();
}

int ProgramMain() {
    CompleteStartup();
    InitGlobals();
    RegisterExitRoutine(FreeGlobals);
    StartHook();
    OpenStartWindow(kMainWindow);
    RunMessageLoop();
    return 0;
}
