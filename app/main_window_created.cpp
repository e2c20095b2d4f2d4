/*
 * Fills the font list for the first time, selects a size and copies it into SampleFormat.
 */
#include "app/handlers.h"
#include "app/ui/main_window.h"
#include "platform/controls.h"

void OnMainWindowCreated() {
    FillFontList(true);
    SetCurrentEntry(组合框1, 7);
    UpdateSampleSize();
}
