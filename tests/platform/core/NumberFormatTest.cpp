#include "platform/core/NumberFormat.h"

#include <gtest/gtest.h>

using tindrel::core::GroupDigits;

TEST(NumberFormat, GroupDigitsFromTheRight) {
    struct Row {
        const char* Digits;
        const char* Separator;
        const char* Expected;
    };
    const Row rows[] = {
        {"", ",", ""},          {"7", ",", "7"},         {"999", ",", "999"},
        {"1000", ",", "1,000"}, {"123456", " ", "123 456"}, {"1234567", ",", "1,234,567"},
        {"-1234", ",", "-1,234"}, {"-12", ",", "-12"},   {"1234567", "\u00a0", "1\u00a0234\u00a0567"},
    };
    for (const auto& row : rows) EXPECT_EQ(GroupDigits(row.Digits, row.Separator), row.Expected) << row.Digits;
}
