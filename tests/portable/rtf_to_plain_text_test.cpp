/*
 * Tests RtfToPlainText on whole inputs with exact expected bytes. ExpectConversion runs one
 * conversion and makes the checks that hold for any input; SecondsFor wraps it with a clock for
 * the large ones. Beyond the table of single rules, further tests look for state carried from one
 * call to the next and for running time on deep or long input.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/rtf_to_plain_text.h"

namespace {

// Bytes as a readable escape sequence, so that a failing row shows CR, LF and GBK bytes.
std::string Shown(const char* bytes) {
    // Null and empty must look different in a comparison: null gives (absent), an empty text gives
    // a pair of quotes.
    if (bytes == nullptr)
        return "(absent)";
    std::string shown = "\"";
    for (const char* byte = bytes; *byte != '\0'; ++byte) {
        // Plain char may be signed. Without the cast a GBK byte would be negative and index
        // outside kHex. Byte D5 gives 13 and 5, hence \xD5.
        unsigned char value = static_cast<unsigned char>(*byte);
        if (value >= 0x20 && value < 0x7F) {
            shown += *byte;
        } else {
            static const char kHex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += kHex[value >> 4];
            shown += kHex[value & 0xF];
        }
    }
    return shown + "\"";
}

void ExpectConversion(const std::string& rtf, const char* expected, const char* label) {
    // Works on a copy, so that a conversion writing into its input shows up when the copy is
    // compared with the original.
    std::string input = rtf;
    Text result = RtfToPlainText(input.c_str());
    // Both sides go through Shown, so an absent result can be compared with an empty one.
    EXPECT_EQ(Shown(expected), Shown(result.BytesOrNull())) << label << ": " << Shown(rtf.c_str());
    EXPECT_EQ(rtf, input) << label << ": the input was changed";
    EXPECT_LE(result.Length(), rtf.size()) << label << ": longer than the input";
}

double SecondsFor(const std::string& rtf, const char* expected, const char* label) {
    // The measured time covers the checks as well as the conversion.
    auto start = std::chrono::steady_clock::now();
    ExpectConversion(rtf, expected, label);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

TEST(RtfToPlainText, ConvertsByteForByte) {
    const std::string letters40(40, 'a');
    // Some rows need tracing. In \'4{x}1 the half-read hex byte waits while x is output, then 4
    // and 1 make A, giving xA. With 19 zeros before the 3, \bin keeps the value 0, so the next
    // brace is an ordinary unmatched one and ends the text. The parameter 4294967297 is 2^32 + 1:
    // wrapped to 1, it would take B alone as raw data and stop at the brace, giving AB instead of
    // AB}}C.
    struct Row {
        const char* label;
        std::string rtf;
        const char* expected; // null: absent
    } rows[] = {
        {"plain text and GBK pass", "请输入文字 ok", "请输入文字 ok"},
        {"unlisted word vanishes", "C:\\Windows", "C:"},
        {"property in a group", "{\\b Bold} text", "Bold text"},
        {"paragraph, space after the word dropped", "a\\par  b", "a\r\n b"},
        {"keyword at the very end still acts", "a\\par", "a\r\n"},
        {"input ends after the minus", "a\\par-", "a"},
        {"minus, parameter and space belong to the word", "\\li-5 x", "x"},
        {"keywords match case", "a\\PAR b", "ab"},
        {"raw CR and LF dropped", "a\r\nb", "ab"},
        {"backslash LF and backslash CR", "a\\\nb\\\rc", "a\r\nb\r\nc"},
        {"escaped braces and backslash; no space dropped after a symbol", "\\{\\}\\\\ x", "{}\\ x"},
        {"tab", "AB\\tab", "AB\t"},
        {"quotes and dash", "\\ldblquote ABC\\rdblquote\\emdash\\lquote\\rquote",
         "\xA1\xB0"
         "ABC"
         "\xA1\xB1\xA1\xAA\xA1\xAE\xA1\xAF"},
        {"u is a property, its fallback stays", "\\u20013?", "?"},
        {"nothing output", "\\b", nullptr},
        {"empty input", "", nullptr},
        {"unmatched closing brace ends", "a}b", "a"},
        {"hex byte", "\\'41", "A"},
        {"hex digits of both cases", "\\'4a\\'Bc", "\x4A\xBC"},
        {"bad hex digit ends", "x\\'4Gy", "x"},
        {"hex progress outlives a group", "\\'4{x}1", "xA"},
        {"hex zero is a byte", "\\'00", ""},
        {"destination group", "{\\fonttbl x}y", "y"},
        {"hex ignored in a skipped group", "{\\fonttbl\\'4G}y", "y"},
        {"star group with unlisted word", "{\\*\\unknown hidden}shown", "shown"},
        {"star without braces", "a\\*\\unknown b{c}d", "a"},
        {"star then a listed word", "{\\*\\b x}", "x"},
        {"second byte 5C is a backslash", "\xD5\x5C", "\xD5"},
        {"backslash before a double-byte character", "\\宋", "\xCE"},
        {"input ends after a backslash", "a\\", "a"},
        {"bin takes bytes raw", "\\bin3 }}}x", "}}}x"},
        {"bin in a skipped group", "{\\pict\\bin3 }}}x}y", "y"},
        {"bin takes the last parameter", "\\li3\\bin }}x", "}}x"},
        {"bin ignores the minus", "\\bin-2 }}x", "}}x"},
        {"bin0 is no raw data", "\\bin0 }x", nullptr},
        {"letters past 29 are swallowed", "\\" + letters40 + " x", "x"},
        {"digits past 19 are swallowed", "\\b" + std::string(25, '0') + "x", "x"},
        {"digits past 19 are ignored", "\\bin" + std::string(19, '0') + "3 }}}x", nullptr},
        {"parameter saturates, no wrap", "A\\bin4294967297 B}}C", "AB}}C"},
        {"parameter above 64 bits saturates", "A\\bin9999999999999999999 B}}C", "AB}}C"},
    };
    for (const Row& row : rows)
        ExpectConversion(row.rtf, row.expected, row.label);
}

TEST(RtfToPlainText, EachCallStartsAfresh) {
    // Leaves as much unfinished as one input can: a parameter of 7, an open skipped group, a star
    // and half a hex byte.
    RtfToPlainText("\\li7{\\fonttbl\\*\\'4");
    // A leftover 7 would make \bin take the rest as raw data and output }x.
    ExpectConversion("\\bin }x", nullptr, "after a call that left state behind");
    // A leftover star would make the unlisted word skip the x after it.
    ExpectConversion("\\unknown x", "x", "after a call that left state behind");
}

TEST(RtfToPlainText, DeepNestingAndLargeInputsFinishQuickly) {
    const std::size_t kDepth = 100000;
    // The skipped group is the innermost one, so b, after every group has closed, is output. The
    // one extra brace then ends the text before c.
    std::string deep = std::string(kDepth, '{') + "\\fonttbl a" + std::string(kDepth, '}') + "b}c";
    EXPECT_LT(SecondsFor(deep, "b", "100000 groups"), 5.0);

    std::string pattern = "ab\\par {\\b c}\\'41";
    std::string large, expected;
    // Each round adds a paragraph word, a group and a hex byte, so the 17 input bytes become 6
    // output bytes.
    while (large.size() < (1u << 20)) {
        large += pattern;
        expected += "ab\r\ncA";
    }
    EXPECT_LT(SecondsFor(large, expected.c_str(), "1 MB of text and words"), 5.0);
    // One endless word and one endless parameter: neither outputs anything, and the swallowed part
    // must not cost more than linear time.
    EXPECT_LT(SecondsFor("\\" + std::string(1u << 20, 'x'), nullptr, "1 MB word"), 5.0);
    EXPECT_LT(SecondsFor("\\bin" + std::string(1u << 20, '9'), nullptr, "1 MB parameter"), 5.0);
}
