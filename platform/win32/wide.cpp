/*
 * Converts between the program's code page and UTF-16, calling the system twice per conversion:
 * once to count, once to fill a buffer of that size.
 */
#include "platform/win32/wide.h"

#include <windows.h>

#include <cstring>

std::wstring Widen(const char* text) { return text ? Widen(text, std::strlen(text)) : std::wstring(); }

std::wstring Widen(const char* text, std::size_t length) {
    // Stops here because the system call treats a zero length as an error.
    if (length == 0)
        return {};
    int count = MultiByteToWideChar(kProgramCodePage, 0, text, static_cast<int>(length), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(kProgramCodePage, 0, text, static_cast<int>(length), wide.data(), count);
    return wide;
}

Text Narrow(const wchar_t* text, int length) {
    if (length < 0)
        length = static_cast<int>(std::wcslen(text));
    if (length == 0)
        return Text();
    int count = WideCharToMultiByte(kProgramCodePage, 0, text, length, nullptr, 0, nullptr, nullptr);
    // One byte more than counted, as an explicit length yields no terminating NUL.
    char* block = static_cast<char*>(AllocateValue(static_cast<std::size_t>(count) + 1));
    WideCharToMultiByte(kProgramCodePage, 0, text, length, block, count, nullptr, nullptr);
    block[count] = '\0';
    return Text::Adopt(block);
}
