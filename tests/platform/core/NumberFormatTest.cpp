/*
 * Pins the text that number formatting gives for grouping, appending and zero padding, and which
 * formats and inputs are refused.
 */
#include "platform/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/Exceptions.h"

using tindrel::core::GroupDigits;

TEST(NumberFormat, GroupDigitsFromTheRight) {
    struct Row {
        const char* Digits;
        const char* Separator;
        const char* Expected;
    };
    // The separator is a string, not a character: the no-break space takes two bytes in UTF-8.
    const Row rows[] = {
        {"", ",", ""},          {"7", ",", "7"},         {"999", ",", "999"},
        {"1000", ",", "1,000"}, {"123456", " ", "123 456"}, {"1234567", ",", "1,234,567"},
        {"-1234", ",", "-1,234"}, {"-12", ",", "-12"},   {"1234567", "\u00a0", "1\u00a0234\u00a0567"},
    };
    for (const auto& row : rows) EXPECT_EQ(GroupDigits(row.Digits, row.Separator), row.Expected) << row.Digits;
}

TEST(NumberFormat, AppendingAddsToWhatTheBufferHoldsAndARefusedFormatLeavesItAsItWas) {
    using namespace tindrel::core;
    std::string out = "x=";
    AppendInt64(out, -1234, "N0");
    AppendUInt64(out, 7, "00");
    AppendDouble(out, 0.5, "F2");
    AppendFloat(out, 12.5f, "");
    // These 21 digits exceed 64 bits, so the number is passed as text.
    AppendDecimalDigits(out, "123456789012345678901", "#,#");
    EXPECT_EQ(out, "x=-1,234070.5012.5123,456,789,012,345,678,901");

    const std::string before = out;
    // D is refused for a double and R for an integer, as are a trailing scaling comma, an exponent
    // and an unclosed quote. Bad digits raise ArgumentException instead.
    EXPECT_THROW(AppendDouble(out, 1.5, "D2"), FormatException);
    EXPECT_THROW(AppendInt64(out, 1, "R"), FormatException);
    EXPECT_THROW(AppendInt64(out, 1000, "0,"), FormatException);
    EXPECT_THROW(AppendInt64(out, 1, "0.0E+0"), FormatException);
    EXPECT_THROW(AppendDouble(out, 1.0, "'open"), FormatException);
    EXPECT_THROW(AppendDecimalDigits(out, "12a", "N0"), ArgumentException);
    EXPECT_EQ(out, before);
}

TEST(NumberFormat, FormatsOfZerosAlonePadIntegersAndRoundFloatingValues) {
    using namespace tindrel::core;
    EXPECT_EQ(FormatDecimalDigits("-0", "000"), "000");
    // Leading zeros go before padding and the sign is outside the width: -00042 becomes 42, then
    // -0042.
    EXPECT_EQ(FormatDecimalDigits("-00042", "0000"), "-0042");
    EXPECT_EQ(FormatDecimalDigits("98765432109876543210", "00"), "98765432109876543210");
    // The magnitude of this value does not fit in int64_t, so plain negation would overflow.
    EXPECT_EQ(FormatInt64(std::numeric_limits<int64_t>::min(), "0"), "-9223372036854775808");
    EXPECT_EQ(FormatUInt64(7, "000"), "007");
    // 2.5 is a tie and goes to the even 2. Below, -0.4 rounds to zero and loses its sign.
    EXPECT_EQ(FormatDouble(2.5, "00"), "02");
    EXPECT_EQ(FormatDouble(59.7, "00"), "60");
    EXPECT_EQ(FormatFloat(-0.4f, "0"), "0");
}
