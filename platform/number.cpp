#include "platform/number.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace {
// Enough significant digits that dropping the rest, marked by one nonzero digit, never changes the rounding: every
// boundary between two doubles in the range that reaches a float has far fewer.
constexpr int kMaxSignificantDigits = 800;
// Beyond this the exponent decides the result alone; saturating keeps the sum with the digit count in range.
constexpr std::int64_t kExponentCap = 100'000'000'000'000'000;
// The first significant digit at 10^39 is beyond every float, at 10^-47 below half the smallest one.
constexpr std::int64_t kOverflowLeadExponent = 39;
constexpr std::int64_t kUnderflowLeadExponent = -47;
// Halfway between the largest float and 2^128: from here on the nearest float, ties to even, is infinite.
constexpr double kFloatOverflowThreshold = 0x1.ffffffp127;

struct FoldedChar {
    unsigned char byte; // 0 at the end of the folded copy
    int width;          // bytes of the text it stands for
};

// One character of the full-width folded copy, read in place so that no copy of the text is needed. A two-byte
// character that is not folded stands for its lead byte, which belongs to no number.
FoldedChar FoldAt(const unsigned char* at) {
    const unsigned char lead = at[0];
    if (lead < 0x80)
        return {lead, lead == 0 ? 0 : 1};
    const unsigned char trail = at[1];
    if (trail == 0)
        return {0, 0}; // a lead byte cut off by the NUL is dropped
    if (lead == 0xA1 && trail == 0xA1)
        return {' ', 2};
    if (lead == 0xA1 && trail == 0xAB)
        return {'~', 2};
    if (lead == 0xA1 && (trail == 0xEE || trail == 0xEF))
        return {'*', 2};
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE)
        return {static_cast<unsigned char>(trail - 0x80), 2};
    return {lead, 2};
}

class FoldedCursor {
public:
    explicit FoldedCursor(const char* text) : at(reinterpret_cast<const unsigned char*>(text)), current(FoldAt(at)) {}
    unsigned char Peek() const { return current.byte; }
    void Advance() {
        at += current.width;
        current = FoldAt(at);
    }

private:
    const unsigned char* at;
    FoldedChar current;
};

bool IsSpace(unsigned char byte) {
    return byte == ' ' || (byte >= 0x09 && byte <= 0x0D);
}
bool IsDigit(unsigned char byte) {
    return byte >= '0' && byte <= '9';
}
bool IsExponentLetter(unsigned char byte) {
    return byte == 'e' || byte == 'E' || byte == 'd' || byte == 'D';
}

float NearestFloat(double value) {
    if (value >= kFloatOverflowThreshold)
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}
} // namespace

float ToNumber(const char* text) {
    FoldedCursor cursor(text ? text : "");
    while (IsSpace(cursor.Peek()))
        cursor.Advance();

    bool negative = false;
    if (cursor.Peek() == '+' || cursor.Peek() == '-') {
        negative = cursor.Peek() == '-';
        cursor.Advance();
    }

    // The significant digits go straight into the short, normalised copy that from_chars reads:
    // 0.<digits>[1]e<scale + exponent>, the 1 marking nonzero digits dropped. Before the exponent the value is
    // 0.<digits> x 10^scale.
    char buffer[kMaxSignificantDigits + 32] = {'0', '.'};
    char* const digits = buffer + 2;
    int digitCount = 0;
    bool droppedNonzero = false;
    std::int64_t scale = 0;
    bool anyDigit = false;
    bool pointSeen = false;
    for (;; cursor.Advance()) {
        const unsigned char byte = cursor.Peek();
        if (byte == '.' && !pointSeen) {
            pointSeen = true;
            continue;
        }
        if (!IsDigit(byte))
            break;
        anyDigit = true;
        if (digitCount == 0 && byte == '0') {
            if (pointSeen)
                --scale;
            continue;
        }
        if (digitCount < kMaxSignificantDigits)
            digits[digitCount++] = static_cast<char>(byte);
        else if (byte != '0')
            droppedNonzero = true;
        if (!pointSeen)
            ++scale;
    }
    if (!anyDigit)
        return 0;

    std::int64_t exponent = 0;
    if (IsExponentLetter(cursor.Peek())) {
        // Only a complete exponent belongs to the number, so look ahead on a copy.
        FoldedCursor ahead = cursor;
        ahead.Advance();
        bool negativeExponent = false;
        if (ahead.Peek() == '+' || ahead.Peek() == '-') {
            negativeExponent = ahead.Peek() == '-';
            ahead.Advance();
        }
        for (; IsDigit(ahead.Peek()); ahead.Advance()) {
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (ahead.Peek() - '0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    const float zero = negative ? -0.0f : 0.0f;
    if (digitCount == 0)
        return zero;
    const std::int64_t leadExponent = scale + exponent - 1;
    if (leadExponent >= kOverflowLeadExponent)
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    if (leadExponent <= kUnderflowLeadExponent)
        return zero;

    char* end = digits + digitCount;
    if (droppedNonzero)
        *end++ = '1';
    *end++ = 'e';
    end = std::to_chars(end, buffer + sizeof buffer, scale + exponent).ptr;

    double value = 0;
    const std::from_chars_result result = std::from_chars(buffer, end, value);
    if (result.ec == std::errc::result_out_of_range)
        value = leadExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (result.ec != std::errc())
        value = 0;
    const float magnitude = NearestFloat(value);
    return negative ? -magnitude : magnitude;
}

std::int32_t TruncateToInt32(float value) {
    if (!std::isfinite(value))
        return 0;
    // From 2^63 on a float is a multiple of 2^40, so it wraps to 0 as well.
    constexpr float kTwoTo63 = 0x1p63f;
    if (std::fabs(value) >= kTwoTo63)
        return 0;
    const auto whole = static_cast<std::int64_t>(value); // truncates toward zero, exactly
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(whole));
}
