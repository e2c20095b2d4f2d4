// Number conversion of the core library.
#pragma once

#include <cstdint>

// The numeric value of a code page 936 text as a single-precision number: full-width forms folded to ASCII,
// leading white space skipped, then the longest leading decimal number (sign, digits with at most one ".",
// exponent introduced by e, E, d or D). 0 when there is none. No locale, no hexadecimal. Null reads as "".
float ToNumber(const char* text);

// Truncates toward zero and wraps modulo 2^32 into the signed 32-bit range; an infinite or NaN value gives 0.
std::int32_t TruncateToInt32(float value);
