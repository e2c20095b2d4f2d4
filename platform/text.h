// Text commands of the core library.
#pragma once

#include "platform/value.h"

// A new text holding the first `count` bytes of the text (all of it when shorter; empty for count <= 0).
Text TextLeft(const char* text, int count);
// The byte at a 1-based position as a signed 8-bit value, -128 to 127; 0 for a position outside the text.
int CharCodeAt(const char* text, int position);
