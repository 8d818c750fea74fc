/*
 * Checks how SIUtils shortens large amounts to a few leading digits and a suffix. Fixed tables
 * cover the format, the suffix sequence and the narrower input types. The last two tests compare
 * long amounts with ByFullText, which cuts the complete decimal text. That reference itself uses
 * GetValue and GetSuffix, so it checks only where the cut falls, and those two have tests of their
 * own.
 */
#include "foundation/numbers/SIUtils.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tindrel {
namespace {

// Gives an exact power of ten, the point where a number gains a digit and the cut may move.
mpz_class Pow10(unsigned long n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
    return p;
}

// The rule as written, over the whole decimal text: slow, but plainly right.
std::string ByFullText(const mpz_class& amount) {
    // The text includes the minus sign, so a negative amount counts as one character longer than
    // its digits.
    const std::string text = amount.get_str();
    const size_t length = text.size();
    // GetValue prints nothing for zero, so zero has to be handled here, and short negative amounts
    // show as 0 too.
    if (length < 7) return sgn(amount) <= 0 ? "0" : SIUtils::GetValue(amount);
    // Leaves four to six characters in front. Length 7 gives 7 / 3 - 1 = 1 group and keeps 4;
    // length 9 gives 9 / 3 - 2 = 1 and keeps 6. Cutting text drops digits without rounding.
    const auto groups = static_cast<int32_t>(length % 3 != 0 ? length / 3 - 1 : length / 3 - 2);
    return SIUtils::GetValue(mpz_class(text.substr(0, length - 3 * static_cast<size_t>(groups)))) +
           SIUtils::GetSuffix(groups);
}

TEST(SIUtilsTest, ValueWithSuffix) {
    struct Case {
        mpz_class amount;
        const char* text;
    };
    // The suffix changes only when a seventh character would be needed, so 999,999K is followed by
    // 1,000M.
    const Case cases[] = {
        {0, "0"},
        {-5, "0"},
        {5, "5"},
        {999999, "999,999"},
        {-99999, "0"},  // six characters with the sign
        {-123456, "-123K"},  // seven: the sign counts
        {1000000, "1,000K"},
        {1999999, "1,999K"},  // cut, not rounded
        {12345678, "12,345K"},
        {123456789, "123,456K"},
        {999999999, "999,999K"},
        {1234567890, "1,234M"},
        {-1234567, "-1,234K"},
        {mpz_class("-9223372036854775808"), "-9,223Q"},
        {Pow10(12) - 1, "999,999M"},
        {Pow10(12), "1,000B"},
        {Pow10(15), "1,000T"},
        {Pow10(18) - 1, "999,999T"},
        {Pow10(18), "1,000Q"},
        {Pow10(21) - 1, "999,999Q"},
        {Pow10(21), "1,000aa"},
        {Pow10(24), "1,000ab"},
        {Pow10(96), "1,000az"},
        {Pow10(99) - 1, "999,999az"},
        {Pow10(99), "1,000ba"},
        {-Pow10(99), "-1,000ba"},
        {Pow10(2046), "1,000zz"},
        {Pow10(2049) - 1, "999,999zz"},
        {Pow10(2049), "1,000aaa"},  // past "zz" the letters go on with three
        {Pow10(2052), "1,000aab"},
        {mpz_class("12345678901234567890123"), "12,345aa"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SIUtils::GetValueWithSuffix(c.amount), c.text) << c.amount.get_str().substr(0, 40);
    }
}

TEST(SIUtilsTest, NarrowAndDecimalFormsUseTheWholeAmount) {
    EXPECT_EQ(SIUtils::GetValueWithSuffix(int32_t{1234567}), "1,234K");
    // The literal 2147483648 does not fit in an int, so the smallest value is written as a
    // subtraction.
    EXPECT_EQ(SIUtils::GetValueWithSuffix(int32_t{-2147483647 - 1}), "-2,147M");
    EXPECT_EQ(SIUtils::GetValueWithSuffix(int64_t{1234567890123}), "1,234B");
    // The fraction is dropped before the length is judged, which keeps this amount below the first
    // suffix.
    EXPECT_EQ(SIUtils::GetValueWithSuffix(BigDecimal::Parse("999999.99")), "999,999");
    EXPECT_EQ(SIUtils::GetValueWithSuffix(BigDecimal::Parse("-0.5")), "0");
    EXPECT_EQ(SIUtils::GetValueWithSuffix(BigDecimal::Parse("1234567.9")), "1,234K");
}

// Zero gives an empty string here, unlike GetValueWithSuffix, which prints 0. A fraction such as
// -0.5 has whole part zero and prints nothing either.
TEST(SIUtilsTest, GetValueGroupsDigitsAndPrintsNothingForZero) {
    EXPECT_EQ(SIUtils::GetValue(int32_t{0}), "");
    EXPECT_EQ(SIUtils::GetValue(int32_t{5}), "5");
    EXPECT_EQ(SIUtils::GetValue(int32_t{1234567}), "1,234,567");
    EXPECT_EQ(SIUtils::GetValue(int32_t{-1234567}), "-1,234,567");
    EXPECT_EQ(SIUtils::GetValue(int64_t{9223372036854775807}), "9,223,372,036,854,775,807");
    EXPECT_EQ(SIUtils::GetValue(mpz_class("-1000000000000000000000")), "-1,000,000,000,000,000,000,000");
    EXPECT_EQ(SIUtils::GetValue(BigDecimal::Parse("1234.99")), "1,234");
    EXPECT_EQ(SIUtils::GetValue(BigDecimal::Parse("-0.5")), "");
}

TEST(SIUtilsTest, Suffixes) {
    struct Case {
        int32_t groups;
        const char* suffix;
    };
    // Two-letter suffixes cover 26 * 26 = 676 groups, from 6 to 681, and three-letter ones start
    // at 682 and run for 17576 groups. Group 708 is 26 steps past aaa, so the middle letter moves
    // on to give aba.
    const Case cases[] = {
        {-3, ""},   {0, ""},     {1, "K"},     {2, "M"},     {3, "B"},       {4, "T"},
        {5, "Q"},   {6, "aa"},   {7, "ab"},    {31, "az"},   {32, "ba"},     {681, "zz"},
        {682, "aaa"}, {683, "aab"}, {708, "aba"}, {1357, "azz"}, {18257, "zzz"}, {18258, "aaaa"},
    };
    for (const Case& c : cases) EXPECT_EQ(SIUtils::GetSuffix(c.groups), c.suffix) << c.groups;
    // Suffixes of two to six letters cover about 321 million groups, so the largest int32_t falls
    // among those with seven.
    EXPECT_EQ(SIUtils::GetSuffix(std::numeric_limits<int32_t>::max()).size(), 7u);
}

TEST(SIUtilsTest, LeadingDigitsOfLongAmountsMatchTheFullText) {
    // Amounts a digit away from a boundary are where an estimate of the leading
    // digits would slip; random ones cover the rest.
    std::mt19937_64 random(99);
    std::vector<mpz_class> amounts;
    // Both step sizes, 1 and 37, leave remainder 1 when divided by 3, so the lengths keep cycling
    // through all three cut positions.
    for (unsigned long digits = 19; digits <= 3100; digits += (digits < 80 ? 1 : 37)) {
        const mpz_class p = Pow10(digits);
        // p - 1 is all nines and p has one digit more. p * 999999 + p - 1 equals p * 10^6 - 1,
        // again all nines but six digits longer.
        for (const mpz_class& a : {mpz_class(p - 1), p, mpz_class(p + 1), mpz_class(p * 1234 - 1),
                                   mpz_class(p * 999999 + p - 1), mpz_class(p * 100001)}) {
            amounts.push_back(a);
            // The minus sign lengthens the text by one, so the cut can fall at a different digit
            // than for the positive amount.
            amounts.push_back(-a);
        }
        // The first digit is never zero, so the number has exactly the intended length.
        std::string text = std::to_string(1 + random() % 9);
        while (text.size() < digits) text += static_cast<char>('0' + random() % 10);
        amounts.emplace_back(text);
        amounts.emplace_back("-" + text);
    }
    for (const mpz_class& amount : amounts) {
        ASSERT_EQ(SIUtils::GetValueWithSuffix(amount), ByFullText(amount)) << amount.get_str().substr(0, 30) << "... ("
                                                                           << amount.get_str().size() << " chars)";
    }
}

TEST(SIUtilsTest, AmountsAtLimbAndCutBoundariesMatchTheFullText) {
    // Around the sizes where the work changes hands (one limb, two limbs, more),
    // whole numbers of kept digits times a power of ten and their neighbours
    // (where the leading limbs alone cannot decide), and a few very long ones.
    std::vector<mpz_class> amounts;
    for (unsigned long bits : {63ul, 64ul, 65ul, 127ul, 128ul, 129ul, 191ul, 192ul, 193ul, 640ul}) {
        mpz_class p;
        // Setting one bit of a zero integer gives 2^bits. The value below it needs one bit less,
        // so with 64-bit limbs the pair around bit 64, 128, 192 or 640 differs in limb count.
        mpz_setbit(p.get_mpz_t(), bits);
        for (const mpz_class& a : {mpz_class(p - 1), p, mpz_class(p + 1)}) amounts.push_back(a);
    }
    for (unsigned long exponent : {13ul, 20ul, 33ul, 34ul, 35ul, 36ul, 60ul, 300ul, 511ul, 512ul, 513ul, 2000ul}) {
        const mpz_class p = Pow10(exponent);
        // These have four to six digits, the range that stays in front of the suffix.
        for (unsigned long whole : {1000ul, 1001ul, 1234ul, 9999ul, 10000ul, 54321ul, 99999ul, 100000ul, 999999ul}) {
            const mpz_class a = p * whole;
            // One unit at the far end can change the visible digits: 1234 * 10^33 shows 1,234,
            // while the number just below it shows 1,233.
            for (const mpz_class& b : {mpz_class(a - 1), a, mpz_class(a + 1)}) amounts.push_back(b);
        }
    }
    for (unsigned long digits : {29999ul, 30000ul, 30001ul}) {
        const mpz_class p = Pow10(digits);
        for (const mpz_class& a : {mpz_class(p - 1), p, mpz_class(p + 1), mpz_class(p * 777777 - 1)}) {
            amounts.push_back(a);
        }
    }
    for (const mpz_class& amount : amounts) {
        // Negative amounts go through the same boundaries, with the cut shifted by the sign
        // character.
        for (const mpz_class& signed_amount : {amount, mpz_class(-amount)}) {
            ASSERT_EQ(SIUtils::GetValueWithSuffix(signed_amount), ByFullText(signed_amount))
                << signed_amount.get_str().substr(0, 30) << "... (" << signed_amount.get_str().size() << " chars)";
        }
    }
}

}  // namespace
}  // namespace tindrel
