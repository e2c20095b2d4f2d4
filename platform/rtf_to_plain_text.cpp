/*
 * Turns RTF into plain bytes in one forward pass over a NUL-terminated text, writing into a block
 * sized from it. The main loop sends braces to a group stack, backslashes to the control reader,
 * and other bytes straight out or into a pending hex pair. A keyword found in a fixed table
 * outputs a character, starts skipping, or changes how the next bytes are read. Malformed input
 * raises no error: the conversion stops, and what was output so far is the result.
 */
#include "platform/rtf_to_plain_text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Limits of one control word. Letters and digits past them are still consumed as part of the word, so that they
// never come back as text, but they are ignored; the parameter saturates at INT32_MAX instead of overflowing
// (a \bin count that large simply runs to the end of the input).
constexpr std::size_t kMaxKeywordLetters = 29;
constexpr std::size_t kMaxParameterDigits = 19;

enum class Destination : unsigned char { kNormal, kSkip };
enum class InputState : unsigned char { kNormal, kHex, kRaw };
enum class Kind : unsigned char { kCharacter, kDestination, kProperty, kBin, kHex, kSkipIfUnlisted };

struct KeywordRow {
    const char* name;
    Kind kind;
    unsigned value;
};

// A character value above 0xFF is two bytes, high byte first, which makes the paragraph break CR LF.
constexpr unsigned kParagraph = 0x0D0A;

// Names match exactly, case included. A name missing here has no effect unless \* stands before
// it, so the property rows, which do nothing themselves, still matter: {\*\b x} keeps its x, while
// {\*\foo x} loses it.
constexpr KeywordRow kKeywords[] = {
    {"par", Kind::kCharacter, kParagraph},
    {"\n", Kind::kCharacter, kParagraph},
    {"\r", Kind::kCharacter, kParagraph},
    {"tab", Kind::kCharacter, 0x09},
    {"{", Kind::kCharacter, 0x7B},
    {"}", Kind::kCharacter, 0x7D},
    {"\\", Kind::kCharacter, 0x5C},
    {"emdash", Kind::kCharacter, 0xA1AA},
    {"lquote", Kind::kCharacter, 0xA1AE},
    {"rquote", Kind::kCharacter, 0xA1AF},
    {"ldblquote", Kind::kCharacter, 0xA1B0},
    {"rdblquote", Kind::kCharacter, 0xA1B1},
    {"bin", Kind::kBin, 0},
    {"'", Kind::kHex, 0},
    {"*", Kind::kSkipIfUnlisted, 0},
    {"author", Kind::kDestination, 0},
    {"buptim", Kind::kDestination, 0},
    {"colortbl", Kind::kDestination, 0},
    {"comment", Kind::kDestination, 0},
    {"creatim", Kind::kDestination, 0},
    {"doccomm", Kind::kDestination, 0},
    {"fonttbl", Kind::kDestination, 0},
    {"footer", Kind::kDestination, 0},
    {"footerf", Kind::kDestination, 0},
    {"footerl", Kind::kDestination, 0},
    {"footerr", Kind::kDestination, 0},
    {"footnote", Kind::kDestination, 0},
    {"ftncn", Kind::kDestination, 0},
    {"ftnsep", Kind::kDestination, 0},
    {"ftnsepc", Kind::kDestination, 0},
    {"header", Kind::kDestination, 0},
    {"headerf", Kind::kDestination, 0},
    {"headerl", Kind::kDestination, 0},
    {"headerr", Kind::kDestination, 0},
    {"info", Kind::kDestination, 0},
    {"keywords", Kind::kDestination, 0},
    {"operator", Kind::kDestination, 0},
    {"pict", Kind::kDestination, 0},
    {"printim", Kind::kDestination, 0},
    {"revtim", Kind::kDestination, 0},
    {"rxe", Kind::kDestination, 0},
    {"stylesheet", Kind::kDestination, 0},
    {"subject", Kind::kDestination, 0},
    {"tc", Kind::kDestination, 0},
    {"title", Kind::kDestination, 0},
    {"txe", Kind::kDestination, 0},
    {"xe", Kind::kDestination, 0},
    {"b", Kind::kProperty, 0},
    {"u", Kind::kProperty, 0},
    {"i", Kind::kProperty, 0},
    {"li", Kind::kProperty, 0},
    {"ri", Kind::kProperty, 0},
    {"fi", Kind::kProperty, 0},
    {"cols", Kind::kProperty, 0},
    {"sbknone", Kind::kProperty, 0},
    {"sbkcol", Kind::kProperty, 0},
    {"sbkeven", Kind::kProperty, 0},
    {"sbkodd", Kind::kProperty, 0},
    {"sbkpage", Kind::kProperty, 0},
    {"pgnx", Kind::kProperty, 0},
    {"pgny", Kind::kProperty, 0},
    {"pgndec", Kind::kProperty, 0},
    {"pgnucrm", Kind::kProperty, 0},
    {"pgnlcrm", Kind::kProperty, 0},
    {"pgnucltr", Kind::kProperty, 0},
    {"pgnlcltr", Kind::kProperty, 0},
    {"qc", Kind::kProperty, 0},
    {"ql", Kind::kProperty, 0},
    {"qr", Kind::kProperty, 0},
    {"qj", Kind::kProperty, 0},
    {"paperw", Kind::kProperty, 0},
    {"paperh", Kind::kProperty, 0},
    {"margl", Kind::kProperty, 0},
    {"margr", Kind::kProperty, 0},
    {"margt", Kind::kProperty, 0},
    {"margb", Kind::kProperty, 0},
    {"pgnstart", Kind::kProperty, 0},
    {"facingp", Kind::kProperty, 0},
    {"landscape", Kind::kProperty, 0},
};

// Byte classes of plain ASCII: no byte from 0x80 up is a letter or a digit, whatever the locale says.
bool IsLetter(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}
bool IsDigit(unsigned char byte) {
    return byte >= '0' && byte <= '9';
}
int HexDigit(unsigned char byte) {
    if (IsDigit(byte))
        return byte - '0';
    if (byte >= 'a' && byte <= 'f')
        return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'F')
        return byte - 'A' + 10;
    return -1;
}

const KeywordRow* FindKeyword(const char* keyword) {
    for (const KeywordRow& row : kKeywords)
        if (std::strcmp(row.name, keyword) == 0)
            return &row;
    return nullptr;
}

// What an opening brace saves and its closing brace restores. The counters of a hex pair and of
// raw data are not part of it.
struct GroupEntry {
    Destination destination;
    InputState inputState;
};

// On the heap, so that deep nesting costs memory rather than stack. Its blocks do not come from AllocateValue:
// running out of memory here ends the conversion instead of taking the run-time error exit.
class GroupStack {
public:
    GroupStack() = default;
    GroupStack(const GroupStack&) = delete;
    GroupStack& operator=(const GroupStack&) = delete;
    ~GroupStack() { std::free(entries_); }

    bool Push(GroupEntry entry) {
        if (count_ == capacity_) {
            std::size_t capacity = capacity_ == 0 ? 64 : capacity_ * 2;
            // Both tests come before the multiplication below, which could otherwise wrap and ask
            // for a block too small for the new capacity.
            if (capacity < capacity_ || capacity > SIZE_MAX / sizeof(GroupEntry))
                return false;
            void* grown = std::realloc(entries_, capacity * sizeof(GroupEntry));
            // A failed realloc leaves the old block in entries_, so the destructor still frees it.
            if (grown == nullptr)
                return false;
            entries_ = static_cast<GroupEntry*>(grown);
            capacity_ = capacity;
        }
        entries_[count_++] = entry;
        return true;
    }
    bool Pop(GroupEntry& entry) {
        if (count_ == 0)
            return false;
        entry = entries_[--count_];
        return true;
    }

private:
    GroupEntry* entries_ = nullptr;
    std::size_t count_ = 0;
    std::size_t capacity_ = 0;
};

// Good for one run, since next_ and end_ are not rewound. The NUL is the only end mark, so a byte
// must be known to be nonzero before next_ steps over it.
class Conversion {
public:
    // `output` has room for strlen(input) + 1 bytes, which is enough: every byte that comes out is paid for by a
    // byte of its own in the input (two bytes out only for keywords of at least two bytes).
    Conversion(const char* input, char* output) : next_(reinterpret_cast<const unsigned char*>(input)), end_(output) {}

    // Returns the end of the bytes output.
    char* Run() {
        while (*next_ != '\0') {
            unsigned char byte = *next_++;
            // Tested before the switch, so braces and backslashes in raw data are copied, not
            // acted on: after \bin3 and its space, the bytes a}b come out whole.
            if (inputState_ == InputState::kRaw) {
                Output(byte);
                if (--rawCount_ == 0)
                    inputState_ = InputState::kNormal;
                continue;
            }
            switch (byte) {
            case '{':
                if (!groups_.Push({destination_, inputState_}))
                    return end_;
                // Only the reading mode starts afresh; destination_ is inherited, so groups nested
                // in a skipped one are skipped too. A hex pair split by a group is finished after
                // it: \'4{a}1 gives a, then byte 0x41.
                inputState_ = InputState::kNormal;
                break;
            case '}': {
                GroupEntry entry;
                if (!groups_.Pop(entry))
                    return end_;
                destination_ = entry.destination;
                inputState_ = entry.inputState;
                break;
            }
            case '\\':
                if (!ReadControl())
                    return end_;
                break;
            case '\r':
            case '\n':
                break;
            default:
                if (inputState_ == InputState::kNormal) {
                    Output(byte);
                } else if (!TakeHexDigit(byte)) {
                    return end_;
                }
                break;
            }
        }
        return end_;
    }

private:
    // Takes one digit of a pair; false, which ends the run, for a byte that is no hex digit. For
    // \'41 hexValue_ goes from 0 to 4 to 65; the second digit outputs it and resets the fields for
    // the next pair.
    bool TakeHexDigit(unsigned char byte) {
        int digit = HexDigit(byte);
        if (digit < 0)
            return false;
        hexValue_ = hexValue_ * 16 + static_cast<unsigned>(digit);
        if (--hexDigitsToCome_ == 0) {
            Output(hexValue_);
            hexDigitsToCome_ = 2;
            hexValue_ = 0;
            inputState_ = InputState::kNormal;
        }
        return true;
    }

    // After a backslash. Returns false when the conversion ends here.
    bool ReadControl() {
        char keyword[kMaxKeywordLetters + 1];
        if (*next_ == '\0')
            return false;
        // A symbol is one byte long and takes neither number nor delimiter: a space after it is
        // ordinary text.
        if (!IsLetter(*next_)) {
            keyword[0] = static_cast<char>(*next_++);
            keyword[1] = '\0';
            Apply(keyword);
            return true;
        }
        std::size_t letters = 0;
        for (; IsLetter(*next_); ++next_)
            if (letters < kMaxKeywordLetters)
                keyword[letters++] = static_cast<char>(*next_);
        keyword[letters] = '\0';
        // The minus sign is consumed but not kept: \li-720 stores 720. When the text ends right
        // after it, the word is not applied.
        if (*next_ == '-') {
            ++next_;
            if (*next_ == '\0')
                return false;
        }
        if (IsDigit(*next_)) {
            std::size_t digits = 0;
            std::int32_t value = 0;
            for (; IsDigit(*next_); ++next_) {
                if (digits == kMaxParameterDigits)
                    continue;
                ++digits;
                int digit = *next_ - '0';
                // Tests before multiplying, so nothing overflows. For 2147483648 the value before
                // the last digit is 214748364, above (INT32_MAX - 8) / 10 = 214748363, so it
                // saturates; a last digit of 7 still fits exactly.
                value = value > (INT32_MAX - digit) / 10 ? INT32_MAX : value * 10 + digit;
            }
            lastParameter_ = value;
        }
        // One space ends the word and belongs to it; a second one is text. It must be consumed
        // before Apply, since \bin starts counting at the next byte.
        if (*next_ == ' ')
            ++next_;
        Apply(keyword);
        return true;
    }

    void Apply(const char* keyword) {
        const KeywordRow* row = FindKeyword(keyword);
        bool skipIfUnlisted = skipIfUnlisted_;
        // Cleared by the next keyword whatever it is, so \* acts on just the keyword after it.
        skipIfUnlisted_ = false;
        if (row == nullptr) {
            if (skipIfUnlisted)
                destination_ = Destination::kSkip;
            return;
        }
        switch (row->kind) {
        case Kind::kCharacter:
            Output(row->value);
            break;
        case Kind::kDestination:
            // Lasts until the closing brace of the current group restores the saved value; outside
            // a group, to the end of the text.
            destination_ = Destination::kSkip;
            break;
        case Kind::kProperty:
            break;
        case Kind::kBin:
            // Raw data is counted off in a skipped destination too, or its bytes would be read as RTF.
            rawCount_ = lastParameter_;
            // Run decrements before it compares with zero, so a count of 0 must not enter raw
            // mode.
            if (rawCount_ > 0)
                inputState_ = InputState::kRaw;
            break;
        case Kind::kHex:
            // In skipped text the two digits pass as ordinary bytes and are dropped, so a bad pair
            // there does not end the conversion.
            if (destination_ == Destination::kNormal)
                inputState_ = InputState::kHex;
            break;
        case Kind::kSkipIfUnlisted:
            if (destination_ == Destination::kNormal)
                skipIfUnlisted_ = true;
            break;
        }
    }

    // The one place that writes bytes, and so where skipping takes effect. 0x0D0A goes out as
    // 0x0D, then 0x0A.
    void Output(unsigned value) {
        if (destination_ == Destination::kSkip)
            return;
        if (value > 0xFF)
            *end_++ = static_cast<char>(value >> 8);
        *end_++ = static_cast<char>(value & 0xFF);
    }

    const unsigned char* next_;
    char* end_;
    GroupStack groups_;
    Destination destination_ = Destination::kNormal;
    InputState inputState_ = InputState::kNormal;
    bool skipIfUnlisted_ = false;
    std::int32_t rawCount_ = 0;
    // Set only by a word with digits and kept until the next such word; \bin reads it as its
    // count.
    std::int32_t lastParameter_ = 0;
    int hexDigitsToCome_ = 2;
    unsigned hexValue_ = 0;
};

} // namespace

Text RtfToPlainText(const char* rtf) {
    if (rtf == nullptr)
        return Text();
    char* block = static_cast<char*>(AllocateValue(std::strlen(rtf) + 1));
    // The temporary frees its group stack at the end of this statement; end still points into
    // block, which it does not own.
    char* end = Conversion(rtf, block).Run();
    // With nothing output the result is an absent Text, so the block is given back here instead of
    // being handed over.
    if (end == block) {
        ReleaseValue(block);
        return Text();
    }
    *end = '\0';
    return Text::Adopt(block);
}
