/*
 * Builds a new name list in one backward pass, comparing neighbours only, so equal names further
 * apart all stay; an empty last report is dropped.
 */
#include "platform/font_names.h"

#include <cstring>

TextArray CollapseAndReverse(const TextArray& reports) {
    TextArray names;
    const char* previous = "";
    for (std::size_t position = reports.Count(); position >= 1; --position) {
        const char* name = reports.At(position).Bytes();
        if (std::strcmp(name, previous) != 0)
            names.Append(Text::Copy(name));
        previous = name;
    }
    return names;
}
