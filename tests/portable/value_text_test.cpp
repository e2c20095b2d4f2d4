/*
 * Checks the byte-string helpers and the accounting of owned blocks without opening a window.
 * Tables of cases cover cutting and indexing text; the later tests force an allocation failure,
 * compare the outstanding count before and after a scope, and step outside an array. A run-time
 * error arrives as a RuntimeErrorRaised exception, so the test can go on and look at it. Positions
 * in texts and arrays count from 1.
 */
#include <gtest/gtest.h>

#include "platform/text.h"
#include "platform/value_accounting.h"
#include "tests/portable/runtime_error_stub.h"

TEST(TextLeft, TakesLeadingBytesWithoutReadingPastTheText) {
    struct Row {
        const char* text;
        int count;
        const char* expected;
    } rows[] = {
        {"@SimSun", 1, "@"}, {"宋体", 1, "\xCB"}, {"", 1, ""}, {"ab", 5, "ab"}, {"ab", 0, ""}, {"ab", -3, ""},
    };
    // The count is in bytes, so one byte of "宋体" is 0xCB, half a character. Too large a count
    // gives the whole text, zero or a negative one the empty text.
    for (const Row& row : rows) {
        Text left = TextLeft(row.text, row.count);
        EXPECT_STREQ(row.expected, left.Bytes()) << "TextLeft(\"" << row.text << "\", " << row.count << ")";
    }
}

TEST(CharCodeAt, GivesTheSignedByte) {
    struct Row {
        const char* text;
        int expected;
    } rows[] = {{"\x80", -128}, {"\xFF", -1}, {"\x7F", 127}, {"A", 65}, {"\x01", 1}, {"", 0}};
    // Bytes from 0x80 up come out negative: 0x80 is 128 - 256 = -128. The empty text gives 0 at
    // position 1.
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, CharCodeAt(row.text, 1)) << "first byte of \"" << row.text << "\"";
    EXPECT_EQ(0, CharCodeAt("a", 2)) << "a position past the end";
}

TEST(Values, AllocationFailureReportsTheRequestedSize) {
    // "宋体" takes 2 × 2 bytes plus the NUL, so the copy below asks for exactly 5.
    ValueAccounting::FailAllocation(5);
    try {
        Text::Copy("宋体");
        FAIL() << "expected the run-time error exit";
    } catch (const RuntimeErrorRaised& error) {
        EXPECT_EQ(0, error.code);
        EXPECT_EQ("分配 5 字节内存失败!", error.message);
    }
}

TEST(Values, EveryBlockComesBack) {
    long before = ValueAccounting::Outstanding();
    {
        TextArray array;
        array.Append(Text::Copy("a"));
        // The null entry adds nothing to the joined text.
        array.Append(JoinTexts({"b", nullptr, "：", "\r\n"}));
        EXPECT_STREQ("b：\r\n", array.At(2).Bytes());
        EXPECT_GT(ValueAccounting::Outstanding(), before);
    }
    // The array must be destroyed before this reading, hence the inner scope.
    EXPECT_EQ(before, ValueAccounting::Outstanding());
}

TEST(Values, ArrayPositionOutsideTheCountIsARuntimeError) {
    TextArray array;
    array.Append(Text::Copy("a"));
    EXPECT_THROW(array.At(0), RuntimeErrorRaised);
    EXPECT_THROW(array.At(2), RuntimeErrorRaised);
}

// The program's texts are compiled to code page 936 bytes.
TEST(Texts, LiteralsAreCodePage936Bytes) {
    struct Row {
        const char* literal;
        const char* bytes;
    } rows[] = {
        {"请输入内容！", "\xC7\xEB\xCA\xE4\xC8\xEB\xC4\xDA\xC8\xDD\xA3\xA1"},
        {"信息：", "\xD0\xC5\xCF\xA2\xA3\xBA"},
        {"宋体", "\xCB\xCE\xCC\xE5"},
        {"：", "\xA3\xBA"},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(row.bytes, row.literal);
}
