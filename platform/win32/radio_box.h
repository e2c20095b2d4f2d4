#pragma once

#include "platform/win32/window.h"

// An arrow key on a focused radio box: the check moves to the next (step 1) or previous (step -1) radio box of
// its group, whose clicked event fires; only then does that radio box receive the focus.
void MoveRadioCheck(Control& focused, int step);
