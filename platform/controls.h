// Commands on the controls of the open window, each addressed by its name in the window's description.
#pragma once

#include "platform/value.h"

// The content of an edit box or a rich-text box; no text when it is empty.
Text GetContent(const char* control);
// Replaces the whole content; the stored selection is kept.
void SetContent(const char* control, const char* text);
// What the text part of a combo box shows; no text when it is empty.
Text GetText(const char* control);
// Makes an entry of a combo box current and shows its text; above the last entry selects the last one, below -1
// selects none.
void SetCurrentEntry(const char* control, int entry);
void FocusControl(const char* control);
