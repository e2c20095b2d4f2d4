/*
 * Builds the error box text piece by piece in the caller's buffer. Both lambdas share the running
 * count `used`, and a piece that no longer fits is cut to the room left, so once the buffer is
 * full later pieces add nothing.
 */
#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/runtime_error.h"

void FormatRuntimeErrorText(int code, const char* message, char* buffer, unsigned bufferSize) {
    if (bufferSize == 0)
        return;
    std::size_t used = 0;
    auto append = [&](const char* piece, std::size_t length) {
        // One byte stays reserved for the terminator: with a buffer of 8 and 5 bytes used, at most
        // 2 more are copied.
        length = std::min<std::size_t>(length, bufferSize - 1 - used);
        std::memcpy(buffer + used, piece, length);
        used += length;
    };
    auto appendText = [&](const char* piece) { append(piece, std::strlen(piece)); };
    // The texts are code page 936 bytes, written out so that every compiler stores them alike.
    appendText("\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!\r\n\r\n"); // "运行时出错!"
    if (code != 0) {
        char digits[16];
        // to_chars writes no terminator, so the digits are appended by length.
        char* end = std::to_chars(digits, digits + sizeof digits, code).ptr;
        appendText("\xB4\xED\xCE\xF3\xB4\xFA\xC2\xEB\xA3\xBA"); // "错误代码："
        append(digits, static_cast<std::size_t>(end - digits));
        appendText("\r\n\r\n");
    }
    if (message != nullptr && message[0] != '\0') {
        appendText("\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA3\xBA"); // "错误信息："
        appendText(message);
        appendText("\r\n");
    }
    buffer[used] = '\0';
}
