/*
 * Cuts and reads byte strings with bounded scans, so neither function looks further into a text
 * than the count or position asked for.
 */
#include "platform/text.h"

#include <cstring>

Text TextLeft(const char* text, int count) {
    if (text == nullptr)
        text = "";
    std::size_t length = count <= 0 ? 0 : strnlen(text, static_cast<std::size_t>(count));
    return Text::Copy(text, length);
}

int CharCodeAt(const char* text, int position) {
    // Position 3 of "ab" gives 0, since the scan finds 2 bytes.
    if (text == nullptr || position < 1 || strnlen(text, static_cast<std::size_t>(position)) < std::size_t(position))
        return 0;
    return static_cast<signed char>(text[position - 1]);
}
