// The program's texts are code page 936 bytes; Win32 is spoken in UTF-16. Conversions name code page 936
// explicitly so that they do not depend on the system's ANSI code page.
#pragma once

#include <string>

#include "platform/value.h"

inline constexpr unsigned kProgramCodePage = 936;

std::wstring Widen(const char* text);
std::wstring Widen(const char* text, std::size_t length);
// No text for an empty string.
Text Narrow(const wchar_t* text, int length = -1);
