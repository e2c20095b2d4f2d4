// RTF-to-plain-text conversion of the extended UI library.
#pragma once

#include "platform/value.h"

// Reads a NUL-terminated text as RTF, byte by byte, and returns its plain text; absent when no byte came out.
// The input is only read. Malformed RTF ends the conversion early with what was output so far.
Text RtfToPlainText(const char* rtf);
