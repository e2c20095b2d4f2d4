// The rich-text box of the extended UI library.
#pragma once

#include <cstdint>

#include "platform/value.h"

enum : std::int32_t { kEffectBold = 1, kEffectItalic = 2, kEffectUnderline = 4, kEffectStrikeout = 8, kEffectProtected = 16 };
inline constexpr std::uint32_t kAutomaticColour = 0xFF000000;

// A character format record. It owns its font name.
struct CharFormat {
    Text fontName;
    std::int32_t sizePoints;
    std::int32_t offsetPoints;
    std::int32_t effects;
    std::uint32_t colour; // 0x00BBGGRR, or kAutomaticColour
};

// The length of the box's text, every paragraph break counted as two (CR LF).
int RichTextLength(const char* box);
// Selects from max(start, 0) over the stored selection length; positions count a paragraph break as one.
void SetSelStart(const char* box, int start);
// Applies the format to the selection; on an empty selection, to the text inserted there next.
void SetSelectionFormat(const char* box, const CharFormat& format);
// Replaces the selection by plain text; CR LF, CR or LF is a paragraph break.
void SetSelText(const char* box, const char* text);
