/*
 * Checks the UTF-8 text helpers: length in UTF-16 units, case mapping without a locale, and
 * trimming of Unicode white space. Malformed bytes are part of the input for each of them and must
 * neither fail nor be changed.
 */
#include "platform/core/Text.h"

#include <gtest/gtest.h>

using namespace tindrel::core;

TEST(Text, Utf16LengthCountsSurrogatePairsAsTwo) {
    struct Row {
        const char* Text;
        size_t Units;
    };
    // A character beyond U+FFFF counts as two units, so the row with two emoji gives 1 + 2 + 1 + 2
    // = 6. Each byte that is not part of valid UTF-8 counts as one, so the four bytes of the last
    // row give 4.
    const Row rows[] = {
        {"", 0},
        {"abc", 3},
        {"p\u00e4ss", 4},
        {"\u041f\u0440\u0438\u0432\u0435\u0442", 6},  // Cyrillic, two bytes each
        {"\u20ac", 1},                                // three bytes, one unit
        {"\U0001F600", 2},                            // beyond the BMP
        {"a\U0001F600b\U0001F600", 6},
        {"\xff", 1},                      // invalid byte
        {"\xe2\x82", 2},                  // truncated sequence: each byte on its own
        {"\xc0\xaf", 2},                  // overlong form
        {"\xed\xa0\x80", 3},              // encoded surrogate
        {"\xf4\x90\x80\x80", 4},          // beyond U+10FFFF
    };
    for (const auto& row : rows) EXPECT_EQ(Utf16Length(row.Text), row.Units) << row.Text;
}

TEST(Text, InvariantCase) {
    struct Row {
        const char* Lower;
        const char* Upper;
    };
    // Each pair is checked in both directions, so only one-to-one mappings belong here. The last
    // letter of the second row leaves its block: U+00FF has its capital at U+0178.
    const Row pairs[] = {
        {"abc xyz 019", "ABC XYZ 019"},
        {"\u00e0\u00e9\u00ee\u00f5\u00fc\u00f8\u00fe\u00ff", "\u00c0\u00c9\u00ce\u00d5\u00dc\u00d8\u00de\u0178"},
        {"\u0105\u0107\u0119\u0142\u0144\u00f3\u015b\u017a\u017c", "\u0104\u0106\u0118\u0141\u0143\u00d3\u015a\u0179\u017b"},
        {"\u0159\u016f\u0148\u015f\u011f\u0219\u021b", "\u0158\u016e\u0147\u015e\u011e\u0218\u021a"},
        {"\u043f\u0440\u0438\u0432\u0435\u0442 \u0451\u0436 \u0457\u0491", "\u041f\u0420\u0418\u0412\u0415\u0422 \u0401\u0416 \u0407\u0490"},
        {"\u03b1\u03b2\u03b3 \u03ac\u03ad\u03cc\u03ce", "\u0391\u0392\u0393 \u0386\u0388\u038c\u038f"},
        {"\u01a1\u01b0\u1ec7\u1ea1", "\u01a0\u01af\u1ec6\u1ea0"},
        {"\uff41\uff5a", "\uff21\uff3a"},
    };
    for (const auto& row : pairs) {
        EXPECT_EQ(ToUpperInvariant(row.Lower), row.Upper) << row.Lower;
        EXPECT_EQ(ToLowerInvariant(row.Upper), row.Lower) << row.Upper;
    }
    // Left alone: length-changing and Turkish mappings, caseless scripts, bad bytes.
    const char* unchanged[] = {"\u00df", "\u0131", "\u0130", "\u65e5\u672c \U0001F600", "\xff\xfe", "\xe2\x82"};
    for (const char* text : unchanged) {
        EXPECT_EQ(ToUpperInvariant(text), text);
        EXPECT_EQ(ToLowerInvariant(text), text);
    }
    // Both small sigmas share one capital, so the way back is not unique and only the upper
    // direction is checked.
    EXPECT_EQ(ToUpperInvariant("\u03c3\u03b1\u03c2"), "\u03a3\u0391\u03a3");  // final sigma
    // The sharp s stays while the letters around it change; a full mapping to SS would lengthen
    // the text.
    EXPECT_EQ(ToUpperInvariant("stra\u00dfe"), "STRA\u00dfE");
}

TEST(Text, TrimRemovesUnicodeWhiteSpaceOnly) {
    struct Row {
        const char* Text;
        const char* Trimmed;
        const char* Start;
        const char* End;
    };
    // White space can take several bytes, such as U+3000 with three, so trimming from the end has
    // to step back by whole characters. A stray 0xff byte is not white space: it stops the trim
    // and protects the spaces inside it.
    const Row rows[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\t\n\r\v\f x \r\n", "x", "x \r\n", "\t\n\r\v\f x"},
        {"\u00a0\u3000x\u2003\u202f", "x", "x\u2003\u202f", "\u00a0\u3000x"},
        {"\u200bx\u200b", "\u200bx\u200b", "\u200bx\u200b", "\u200bx\u200b"},  // zero-width space is not white space
        {"\xff x \xff", "\xff x \xff", "\xff x \xff", "\xff x \xff"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Trim(row.Text), row.Trimmed) << row.Text;
        EXPECT_EQ(TrimStart(row.Text), row.Start) << row.Text;
        EXPECT_EQ(TrimEnd(row.Text), row.End) << row.Text;
    }
}
