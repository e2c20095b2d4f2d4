#pragma once

#include <windows.h>

// The window's own keys, taken before the control with the focus sees them: Tab and Shift+Tab, Esc, Enter and the
// arrow keys between radio boxes. True when the key was taken.
bool TranslateWindowKey(const MSG& message);
