/*
 * Tests how text becomes a size: ToNumber reads a decimal number in single precision, and
 * TruncateToInt32 cuts it toward zero and wraps it to 32 bits. The first test runs both in
 * sequence, the later ones take them apart for range limits, broken double-byte characters, very
 * long texts and wrapping. Inputs where a read past the end matters go through ExactCopy. Expected
 * values rest on IEEE rounding, so they are exact and compared without a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "platform/number.h"

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A heap copy with no byte to spare after the NUL, so that the sanitizer catches any read past it.
std::unique_ptr<char[]> ExactCopy(const char* text) {
    // Counts the NUL, which memcpy then copies along with the text.
    const std::size_t size = std::strlen(text) + 1;
    auto copy = std::make_unique<char[]>(size);
    std::memcpy(copy.get(), text, size);
    return copy;
}
} // namespace

// The rounding rows follow from the spacing of floats. Just below 24 it is about 0.0000019, so
// 23.99999999 becomes 24 while 23.999999 stays below and is cut to 23. Above 2^24 it is 2, so
// 16777217 is a tie and goes to the even 16777216. In the wrapping rows, 3000000000 - 4294967296
// gives -1294967296. The lowest value is written as -2147483647 - 1 because 2147483648 does not
// fit an int.
TEST(SizeFromText, ConvertsThenTruncatesAndWraps) {
    struct Row {
        const char* label;
        const char* text;
        std::int32_t expected;
    } rows[] = {
        {"an item of the list", "24", 24},
        {"empty", "", 0},
        {"letters", "abc", 0},
        {"Chinese numeral one", "一", 0},
        {"leading space", " 24", 24},
        {"leading tab", "\t24", 24},
        {"leading line feed and carriage return", "\n\r\v\f24", 24},
        {"unit after the number", "24pt", 24},
        {"plus sign", "+24", 24},
        {"fraction cut off", "12.7", 12},
        {"negative", "-5", -5},
        {"negative fraction cut toward zero", "-12.7", -12},
        {"negative below one", "-0.5", 0},
        {"no integer part", ".5", 0},
        {"just below one", "0.99", 0},
        {"point after the digits", "5.", 5},
        {"lone point", ".", 0},
        {"lone sign", "-", 0},
        {"two signs", "+-5", 0},
        {"space after the sign", "- 5", 0},
        {"second point ends the number", "1.5.7", 1},
        {"full-width digits", "２４", 24},
        {"ideographic space, then full-width digits", "　２４", 24},
        {"full-width digits and full stop", "１２．５", 12},
        {"full-width minus", "－５", -5},
        {"full-width plus and exponent letter", "＋２ｅ１", 20},
        {"full-width and ASCII mixed", "1２.5", 12},
        {"lone lead byte after the digits", "24\x81", 24},
        {"ideographic full stop is not folded", "2。4", 2},
        {"exponent", "1e3", 1000},
        {"capital exponent letter and fraction", "2.5E1", 25},
        {"d as exponent letter", "1d2", 100},
        {"capital D and negative exponent", "2500D-2", 25},
        {"exponent letter without digits", "1e", 1},
        {"exponent letter and sign without digits", "1e+", 1},
        {"exponent letter then a letter", "7ex", 7},
        {"hexadecimal", "0x18", 0},
        {"digit group separator", "1,500", 1},
        {"inf is no number", "inf", 0},
        {"nan is no number", "nan", 0},
        {"rounds up to 24 in single precision", "23.99999999", 24},
        {"stays below 24 in single precision", "23.999999", 23},
        {"2^24 + 1 ties to even", "16777217", 16777216},
        {"rounded to double first, then to single", "16777217.000000001", 16777216},
        {"just past the tie after double rounding", "16777217.00000001", 16777218},
        {"2^31 - 1 becomes 2^31 and wraps", "2147483647", -2147483647 - 1},
        {"3 x 10^9 wraps", "3000000000", -1294967296},
        {"-3 x 10^9 wraps", "-3000000000", 1294967296},
        {"2^32 wraps to 0", "4294967296", 0},
        {"10^20", "1e20", 0},
        {"beyond single precision", "1e39", 0},
        {"beyond single precision, negative", "-1e39", 0},
        {"beyond double precision", "1e999", 0},
    };
    for (const Row& row : rows) {
        auto text = ExactCopy(row.text);
        EXPECT_EQ(row.expected, TruncateToInt32(ToNumber(text.get()))) << row.label << ": \"" << row.text << "\"";
    }
}

TEST(ToNumber, NullReadsAsEmpty) {
    EXPECT_EQ(0.0f, ToNumber(nullptr));
}

// The limits lie halfway between neighbouring floats. 1e-45 is more than half the smallest
// denormal, about 1.4e-45, and rounds up to it, while 1e-50 falls to zero.
TEST(ToNumber, OutOfRangeGivesSignedInfinityOrZero) {
    struct Row {
        const char* text;
        float expected;
    } rows[] = {
        {"1e39", kInfinity},
        {"-1e39", -kInfinity},
        {"1e999", kInfinity},
        {"3.4028236e38", kInfinity}, // past halfway to 2^128
        {"3.4028234e38", std::numeric_limits<float>::max()},
        {"1e-50", 0.0f},
        {"1e-999", 0.0f},
        {"1e-45", std::numeric_limits<float>::denorm_min()},
        {"1e-38", 1e-38f},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, ToNumber(row.text)) << row.text;
    // Zero and minus zero compare equal, so the sign has to be tested separately.
    EXPECT_TRUE(std::signbit(ToNumber("-1e-50"))) << "an underflow keeps its sign";
    EXPECT_TRUE(std::signbit(ToNumber("-0"))) << "-0";
}

TEST(ToNumber, LoneLeadByteBeforeTheEndIsDropped) {
    // Each text ends in a first byte whose second is missing. The reader must not step over the
    // NUL in search of it, and what came before still counts: 5 stays 5, and an exponent letter
    // left without digits is ignored.
    const char* texts[] = {"\x81", "\xA3", "5\xA3", "1e\xA3", "1e-\xA3", "1.\xA3"};
    const float expected[] = {0, 0, 5, 1, 1, 1};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        auto text = ExactCopy(texts[i]);
        EXPECT_EQ(expected[i], ToNumber(text.get())) << "case " << i;
    }
}

TEST(ToNumber, HugeTextsFinishAndStayExact) {
    const std::string megabyte(1'000'000, '0');
    const std::string nines(1'000'000, '9');
    // Digits and exponent have to be weighed together. After a million zeros behind the point, 24
    // stands for 0.24 x 10^-1000000, and the exponent 1000002 brings it back to exactly 24. An
    // exponent of a million nines fits no integer type, yet must still give infinity, or zero when
    // it is negative or the number itself is 0.
    struct Row {
        const char* label;
        std::string text;
        float expected;
    } rows[] = {
        {"a megabyte of leading zeros", megabyte + "24", 24},
        {"a megabyte of digits", "1" + megabyte, kInfinity},
        {"a megabyte of zeros after the point", "0." + megabyte + "24", 0},
        {"zeros after the point made up by the exponent", "0." + megabyte + "24e1000002", 24},
        {"trailing digits made up by the exponent", "24" + megabyte + "e-1000000", 24},
        {"a megabyte of exponent digits", "1e" + nines, kInfinity},
        {"a megabyte of negative exponent digits", "1e-" + nines, 0},
        {"a huge exponent on zero", "0e" + nines, 0},
        // The double halfway past 2^24 + 1 ties down to it, then to 2^24; a nonzero digit far behind breaks the tie.
        {"double tie", "16777217.00000000186264514923095703125", 16777216},
        {"double tie broken far behind", "16777217.00000000186264514923095703125" + megabyte + "1", 16777218},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, ToNumber(row.text.c_str())) << row.label;
}

TEST(TruncateToInt32, WrapsModulo2To32) {
    // At 2^54 neighbouring floats are 2^31 apart, so 2^54 + 2^31 can be held exactly and leaves
    // 2^31 modulo 2^32, which reads as the lowest int32. From 2^55 on the spacing is at least
    // 2^32, so every finite value wraps to 0. Infinities and NaN are expected to give 0 as well.
    struct Row {
        float value;
        std::int32_t expected;
    } rows[] = {
        {-0.0f, 0},
        {-2147483648.0f, -2147483647 - 1},
        {0x1p54f + 0x1p31f, -2147483647 - 1},
        {-0x1p54f - 0x1p32f - 0x1p31f, -2147483647 - 1},
        {0x1p55f, 0},
        {0x1p63f, 0},
        {-0x1p63f, 0},
        {std::numeric_limits<float>::max(), 0},
        {kInfinity, 0},
        {-kInfinity, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, TruncateToInt32(row.value)) << row.value;
}
