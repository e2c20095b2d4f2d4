// What must hold for every size text the user can type: ToNumber stays inside the text and its terminator, and
// for a plain decimal number gives exactly the value of an independent conversion (the standard library's
// decimal-to-double, then double-to-float), whether the number is written in ASCII or in full-width forms.
// TruncateToInt32 is checked on every float, against arithmetic that cannot overflow.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "platform/number.h"

namespace {

// Exponents up to this many digits get a reference value; longer ones are left to the unit tests.
constexpr std::size_t kMaxReferenceExponentDigits = 4;

void Require(bool holds, const char* property, const char* text) {
    if (!holds) {
        // Long texts only by their start: the whole text is in the reproducer.
        const int kShown = 200;
        std::fprintf(stderr, "%s: \"%.*s\"%s\n", property, kShown, text, std::strlen(text) > kShown ? "..." : "");
        std::abort();
    }
}

std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A heap block with no byte to spare after the NUL, so that ASan catches any read past it.
std::unique_ptr<char[]> ExactCopy(const char* bytes, std::size_t length) {
    std::unique_ptr<char[]> copy(new char[length + 1]);
    std::memcpy(copy.get(), bytes, length);
    copy[length] = '\0';
    return copy;
}

float ToNumberOfExactCopy(const std::string& text) {
    return ToNumber(ExactCopy(text.data(), text.size()).get());
}

bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}
bool IsSpace(char byte) {
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// The value of a text that is white space and a decimal number and nothing else; none for any other text.
std::optional<float> PlainDecimalValue(const char* text, std::size_t length) {
    std::size_t at = 0;
    while (at < length && IsSpace(text[at]))
        ++at;
    std::string number;
    if (at < length && (text[at] == '+' || text[at] == '-')) {
        if (text[at] == '-')
            number += '-';
        ++at;
    }
    long long integerDigits = 0, fractionDigits = 0;
    // Where the first nonzero digit stands: among the integer digits, or else among the fraction digits.
    long long leadIntegerIndex = -1, leadFractionIndex = -1;
    bool pointSeen = false;
    for (; at < length && (IsDigit(text[at]) || (text[at] == '.' && !pointSeen)); ++at) {
        number += text[at];
        if (text[at] == '.') {
            pointSeen = true;
            continue;
        }
        const bool firstNonzero = text[at] != '0' && leadIntegerIndex < 0 && leadFractionIndex < 0;
        if (pointSeen) {
            if (firstNonzero)
                leadFractionIndex = fractionDigits;
            ++fractionDigits;
        } else {
            if (firstNonzero)
                leadIntegerIndex = integerDigits;
            ++integerDigits;
        }
    }
    if (integerDigits + fractionDigits == 0)
        return std::nullopt;
    // The decimal exponent of the first nonzero digit, before the exponent part is added.
    const long long leadPosition =
        leadIntegerIndex >= 0 ? integerDigits - 1 - leadIntegerIndex : -1 - leadFractionIndex;
    long long exponent = 0;
    if (at < length && std::strchr("eEdD", text[at]) != nullptr) {
        ++at;
        bool negative = false;
        if (at < length && (text[at] == '+' || text[at] == '-'))
            negative = text[at++] == '-';
        const std::size_t first = at;
        for (; at < length && IsDigit(text[at]); ++at) {
            if (at - first == kMaxReferenceExponentDigits)
                return std::nullopt;
            exponent = exponent * 10 + (text[at] - '0');
        }
        if (at == first)
            return std::nullopt;
        if (negative)
            exponent = -exponent;
        number += 'e' + std::to_string(exponent);
    }
    if (at != length)
        return std::nullopt;

    double value = 0;
    const std::from_chars_result result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        const double magnitude = leadPosition + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        value = number[0] == '-' ? -magnitude : magnitude;
    } else if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
        Require(false, "the reference let through a text that is no number", text);
    }
    // Round to nearest, ties to even, as every IEEE conversion on this target; beyond FLT_MAX that is infinity.
    return static_cast<float>(value);
}

// Each printable ASCII byte as its full-width form, the space as the ideographic space; other bytes stay.
std::string FullWidth(const char* text, std::size_t length) {
    std::string wide;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte == ' ') {
            wide += "\xA1\xA1";
        } else if (byte >= 0x21 && byte <= 0x7E) {
            wide += '\xA3';
            wide += static_cast<char>(byte + 0x80);
        } else {
            wide += static_cast<char>(byte);
        }
    }
    return wide;
}

// Truncation toward zero, then the remainder modulo 2^32 in the signed range, done in double where every step is
// exact: a float's whole part and its remainder are representable, and a NaN or infinity gives 0.
std::int32_t ReferenceTruncation(float value) {
    if (!std::isfinite(value))
        return 0;
    double remainder = std::fmod(std::trunc(static_cast<double>(value)), 4294967296.0);
    if (remainder < 0)
        remainder += 4294967296.0;
    if (remainder >= 2147483648.0)
        remainder -= 4294967296.0;
    return static_cast<std::int32_t>(remainder);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The text ends at the first NUL, as a typed text does.
    const char* bytes = reinterpret_cast<const char*>(data);
    const void* nul = std::memchr(data, 0, size);
    const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - bytes) : size;
    std::unique_ptr<char[]> text = ExactCopy(bytes, length);

    const float value = ToNumber(text.get());
    Require(Bits(ToNumber(text.get())) == Bits(value), "the same text gave another value", text.get());
    Require(TruncateToInt32(value) == ReferenceTruncation(value), "TruncateToInt32 of the value is wrong", text.get());

    if (const std::optional<float> expected = PlainDecimalValue(text.get(), length)) {
        Require(Bits(value) == Bits(*expected), "ToNumber differs from the reference", text.get());
        Require(Bits(ToNumberOfExactCopy(FullWidth(text.get(), length))) == Bits(*expected),
                "the full-width form differs from the reference", text.get());
        Require(Bits(ToNumberOfExactCopy(std::string(text.get(), length) + "x")) == Bits(*expected),
                "a letter after the number changed it", text.get());
    }

    // Any float, NaNs and infinities included, straight from the data's first bytes.
    if (size >= sizeof(float)) {
        float raw;
        std::memcpy(&raw, data, sizeof raw);
        Require(TruncateToInt32(raw) == ReferenceTruncation(raw), "TruncateToInt32 of raw bits is wrong", "");
    }
    return 0;
}
