/*
 * Checks conversions into BigDecimal from double, float and Decimal128, and back out to floating,
 * integer and Decimal128 types. A value is a whole mantissa with a count of decimals, worth
 * mantissa / 10^count, and the inbound checks compare both parts through HasRepr, so a trailing
 * zero counts as a difference. Outbound floating results are compared for exact equality, with no
 * tolerance. Decimal128 results are read back through BigDecimal, so that test leans on the
 * inbound conversion being right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "foundation/numbers/BigDecimal.h"
#include "foundation/numbers/Decimal128.h"
#include "platform/core/Exceptions.h"
#include "tests/foundation/numbers/NumberPrinters.h"

namespace tindrel {
namespace {

BigDecimal D(const char* text) { return BigDecimal::Parse(text); }

// Compares the two stored parts rather than the value: 1.50 is (150, 2) and would not match (15,
// 1). Returning an AssertionResult lets a failure print both pairs.
testing::AssertionResult HasRepr(const BigDecimal& value, const std::string& mantissa, int32_t count) {
    if (value.Mantissa().get_str() == mantissa && value.DecimalCount() == count) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << value.Mantissa().get_str() << " (count " << value.DecimalCount()
                                       << "), want " << mantissa << " (count " << count << ")";
}

// Gives an exact power of ten of unlimited size, which builds mantissas far beyond what a double
// can hold.
mpz_class Pow10(unsigned long n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
    return p;
}

// Checks message and parameter name together. An exception of another type is not caught here, so
// it leaves the test body and fails the test. An empty param means the exception carries no
// parameter name.
template <typename F>
void ExpectArgumentError(F&& f, const std::string& message, const std::string& param) {
    try {
        f();
        // Reached only when f returns normally.
        ADD_FAILURE() << "expected \"" << message << "\"";
    } catch (const core::ArgumentException& e) {
        EXPECT_EQ(e.Message(), message);
        EXPECT_EQ(e.ParamName(), param);
    }
}

TEST(BigDecimalConversionTest, DoublesEnterAtTheirExactBinaryValue) {
    // A double with k fractional bits needs exactly k decimals, since 1/2^k equals 5^k/10^k. So
    // -2.75, with two such bits, becomes (-275, 2), and 0.1, stored with 55, needs 55 decimals.
    struct Case {
        double value;
        const char* mantissa;
        int32_t count;
    };
    // Negative zero comes out as plain 0 because a GMP integer has no signed zero. The smallest
    // subnormal, 2^-1074, loses all its digits to the cut at 100 decimals but still keeps the
    // count of 100.
    const Case cases[] = {
        {0.5, "5", 1},
        {3.0, "3", 0},
        {-2.75, "-275", 2},
        {0.0, "0", 0},
        {-0.0, "0", 0},
        {0.1, "1000000000000000055511151231257827021181583404541015625", 55},
        {1152921504606846976.0, "1152921504606846976", 0},  // 2^60
        {std::ldexp(1.0, -100), "7888609052210118054117285652827862296732064351090230047702789306640625", 100},
        // 101 fractional bits: truncated at the hundredth decimal.
        {std::ldexp(1.0, -101), "3944304526105059027058642826413931148366032175545115023851394653320312", 100},
        {std::numeric_limits<double>::denorm_min(), "0", 100},
    };
    for (const Case& c : cases) EXPECT_TRUE(HasRepr(BigDecimal(c.value), c.mantissa, c.count)) << c.value;

    // Doubles this large have no fractional bits, so the count must be 0. The mantissa is the
    // double's own integer, which is near 10^300 but not equal to it.
    const BigDecimal large(1e300);
    EXPECT_EQ(large.DecimalCount(), 0);
    EXPECT_EQ(large.Mantissa(), mpz_class(1e300));  // mpz_set_d is exact for integral doubles
}

TEST(BigDecimalConversionTest, FloatsAreWidenedExactly) {
    // 0.1f has 27 fractional bits, hence 27 decimals, and its digits part from those of the double
    // 0.1 after the eighth decimal.
    EXPECT_TRUE(HasRepr(BigDecimal(0.1f), "100000001490116119384765625", 27));
    EXPECT_EQ(BigDecimal(0.1f).ToString(), "0.100000001490116119384765625");
    EXPECT_EQ(BigDecimal(1.1f).ToString(), "1.10000002384185791015625");
    // The product keeps every digit of the float's binary value, and its 23 decimals.
    EXPECT_TRUE(HasRepr(BigDecimal(1000) * BigDecimal(0.9f), "89999997615814208984375000", 23));
    // The counts add up, 0 + 23, and the three zeros brought in by the factor 1000 stay in the
    // text.
    EXPECT_EQ((BigDecimal(1000) * BigDecimal(0.9f)).ToString(), "899.99997615814208984375000");
    // The decimal form holds the float exactly, so the way back must return the same float.
    EXPECT_EQ(static_cast<float>(BigDecimal(0.9f)), 0.9f);
}

TEST(BigDecimalConversionTest, NotANumberAndInfinitiesFail) {
    // The constructor itself must throw, so each lambda does nothing but build a value. Both signs
    // of infinity share one message.
    ExpectArgumentError([] { BigDecimal x(std::nan("")); }, "Argument is not a number", "value");
    ExpectArgumentError([] { BigDecimal x(HUGE_VAL); }, "Argument is infinity", "value");
    ExpectArgumentError([] { BigDecimal x(-std::numeric_limits<float>::infinity()); }, "Argument is infinity", "value");
}

TEST(BigDecimalConversionTest, ToDoubleWithinRange) {
    EXPECT_EQ(static_cast<double>(D("0.5")), 0.5);
    EXPECT_EQ(static_cast<double>(D("-1234.25")), -1234.25);
    EXPECT_EQ(static_cast<double>(D("0.1")), 0.1);
    EXPECT_EQ(static_cast<double>(D("0")), 0.0);
    EXPECT_EQ(static_cast<double>(BigDecimal(3.0)), 3.0);
    EXPECT_EQ(static_cast<float>(D("2.5")), 2.5f);
    // 2^53 + 1 is not a double: the integer rounds to even before the division.
    EXPECT_EQ(static_cast<double>(D("9007199254740993")), 9007199254740992.0);
}

// Here the mantissa, the power of ten or both lie outside the range of a double, even where the
// quotient is an ordinary number. Dividing two converted doubles would give infinity / infinity
// for 12345 * 10^399 with count 390, while the right answer is 12345 * 10^9.
TEST(BigDecimalConversionTest, ToDoubleBeyondRangeIsCorrectlyRounded) {
    const mpz_class tie(9007199254740993);  // 2^53 + 1: halfway between two doubles
    struct Case {
        const char* name;
        BigDecimal value;
        double expected;
    };
    // Doubles just above 2^53 lie 2 apart. The tie ...993 goes down to ...992 and ...995 goes up
    // to ...996, the neighbours with even significands. Adding 1 to the 400-decimal mantissa lifts
    // the value 10^-400 above the tie, and that alone must turn the result to ...994. The explicit
    // mpz_class wrappers turn GMP's lazy expressions into real integers for the constructor.
    const Case cases[] = {
        {"400 digits", BigDecimal(Pow10(399), 0), HUGE_VAL},
        {"-400 digits", BigDecimal(mpz_class(-Pow10(399)), 0), -HUGE_VAL},
        {"400 digits, count 390", BigDecimal(mpz_class(Pow10(399) * 12345), 390), 12345e9},
        {"1e300 with 100 decimals", BigDecimal(Pow10(400), 100), 1e300},
        {"largest double, 10 decimals",
         BigDecimal(mpz_class(mpz_class(std::numeric_limits<double>::max()) * Pow10(10)), 10),
         std::numeric_limits<double>::max()},
        {"tie rounds to even", BigDecimal(mpz_class(tie * Pow10(400)), 400), 9007199254740992.0},
        {"tie rounds to even, upward", BigDecimal(mpz_class((tie + 2) * Pow10(400)), 400), 9007199254740996.0},
        {"just above the tie", BigDecimal(mpz_class(tie * Pow10(400) + 1), 400), 9007199254740994.0},
        {"1e-310, subnormal", BigDecimal(mpz_class(1), 310), 1e-310},
        {"5e-324, smallest subnormal", BigDecimal(mpz_class(5), 324), std::numeric_limits<double>::denorm_min()},
        {"1e-400", BigDecimal(mpz_class(1), 400), 0.0},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<double>(c.value), c.expected) << c.name;

    const double negativeTiny = static_cast<double>(BigDecimal(mpz_class(-1), 400));
    // This comparison also holds for -0.0, so the sign needs the separate signbit check below.
    EXPECT_EQ(negativeTiny, 0.0);
    EXPECT_TRUE(std::signbit(negativeTiny));
}

TEST(BigDecimalConversionTest, ToDoubleBeyondRangeAgreesWithTheLibraryParser) {
    // strtod rounds decimal text correctly; "<digits>e-<count>" has no decimal point,
    // so the process locale does not matter.
    std::mt19937_64 random(7);
    // The fixed seed repeats the same cases on each run. With 20 to 439 digits and counts from 309
    // to 708, the values run from about 10^-689 to below 10^130, so they cover zero, subnormal and
    // normal results without overflow.
    for (int i = 0; i < 400; ++i) {
        std::string digits = std::to_string(1 + random() % 9);
        const size_t length = 20 + random() % 420;
        while (digits.size() < length) digits += static_cast<char>('0' + random() % 10);
        // 10^308 is the largest power of ten a double can hold, so a count of 309 or more puts the
        // divisor out of range.
        const auto count = static_cast<int32_t>(309 + random() % 400);
        const BigDecimal value(mpz_class(digits), count);
        const std::string text = digits + "e-" + std::to_string(count);
        ASSERT_EQ(static_cast<double>(value), std::strtod(text.c_str(), nullptr)) << text;
    }
}

// The fraction is cut toward zero before the range is checked. That is why 127.9 still fits
// int8_t, and why -0.5 becomes 0 for an unsigned type instead of failing.
TEST(BigDecimalConversionTest, IntegerConversionsNarrowTheWholePart) {
    EXPECT_EQ(static_cast<int8_t>(D("127.9")), 127);
    EXPECT_EQ(static_cast<int8_t>(D("-128.5")), -128);
    EXPECT_EQ(static_cast<uint8_t>(D("255")), 255);
    EXPECT_EQ(static_cast<uint8_t>(D("-0.5")), 0);
    EXPECT_EQ(static_cast<int16_t>(D("-32768")), -32768);
    EXPECT_EQ(static_cast<uint16_t>(D("65535.99")), 65535);
    EXPECT_EQ(static_cast<int32_t>(D("-2147483648")), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(static_cast<uint32_t>(D("4294967295")), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(static_cast<int64_t>(D("-9223372036854775808")), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(static_cast<uint64_t>(D("18446744073709551615.5")), std::numeric_limits<uint64_t>::max());

    // One step past each limit must throw, not wrap: -1 as uint32_t would otherwise become
    // 4294967295.
    EXPECT_THROW((void)static_cast<int8_t>(D("128")), core::OverflowException);
    EXPECT_THROW((void)static_cast<int8_t>(D("-129")), core::OverflowException);
    EXPECT_THROW((void)static_cast<uint8_t>(D("256")), core::OverflowException);
    EXPECT_THROW((void)static_cast<uint8_t>(D("-1")), core::OverflowException);
    EXPECT_THROW((void)static_cast<int16_t>(D("32768")), core::OverflowException);
    EXPECT_THROW((void)static_cast<uint16_t>(D("65536")), core::OverflowException);
    EXPECT_THROW((void)static_cast<int32_t>(D("2147483648")), core::OverflowException);
    EXPECT_THROW((void)static_cast<uint32_t>(D("-1")), core::OverflowException);
    EXPECT_THROW((void)static_cast<int64_t>(D("9223372036854775808")), core::OverflowException);
    EXPECT_THROW((void)static_cast<uint64_t>(D("18446744073709551616")), core::OverflowException);
}

TEST(BigDecimalConversionTest, FromDecimal128) {
    // The first three arguments are the low, middle and high 32-bit words, so (0, 0, 1) stands for
    // 2^64. The scale becomes the count unchanged, with no trimming of 150 at scale 2.
    EXPECT_TRUE(HasRepr(BigDecimal(Decimal128(12345, 0, 0, false, 3)), "12345", 3));
    EXPECT_TRUE(HasRepr(BigDecimal(Decimal128(150, 0, 0, true, 2)), "-150", 2));
    EXPECT_TRUE(HasRepr(BigDecimal(Decimal128(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, false, 0)),
                        "79228162514264337593543950335", 0));
    EXPECT_TRUE(HasRepr(BigDecimal(Decimal128(0, 0, 1, false, 28)), "18446744073709551616", 28));
    EXPECT_TRUE(HasRepr(BigDecimal(Decimal128(0, 0, 0, true, 0)), "0", 0));

    // The scale sits in the flags from bit 16 up and may not exceed 28. The loop tries scale 29, a
    // stray low bit, and a valid scale of 5 spoiled by bit 30.
    const int32_t scale29 = 29 << 16;
    const int32_t strayBit = 1;
    for (int32_t flags : {scale29, strayBit, (5 << 16) | (1 << 30)}) {
        ExpectArgumentError([&] { BigDecimal x(Decimal128::FromBits({1, 0, 0, flags})); }, "invalid Decimal", "");
    }
    // The constructor taking separate parts refuses scale 29 with its own exception, so the loop
    // above has to build its values from raw bits.
    EXPECT_THROW(Decimal128(1, 0, 0, false, 29), core::ArgumentOutOfRangeException);
}

TEST(BigDecimalConversionTest, ToDecimal128) {
    // The scale is the one expected in the result, which can be smaller than the count of the
    // input.
    struct Case {
        const char* name;
        BigDecimal value;
        const char* mantissa;  // read back as a BigDecimal
        int32_t scale;
    };
    // A Decimal128 holds a mantissa up to 2^96 - 1 and at most 28 decimals. 12345 * 10^-30
    // therefore drops two digits to become 123 at scale 28. A 29-digit whole part followed by .5
    // has no room for the extra digit, so the fraction goes. On this path zeros are kept: 1.5 with
    // 40 decimals ends at scale 28, not 1.
    const Case cases[] = {
        {"12.345", D("12.345"), "12345", 3},
        // The decimal's division gives the fewest decimals that hold the value.
        {"1.50", D("1.50"), "15", 1},
        {"-2.000", D("-2.000"), "-2", 0},
        {"0.00", D("0.00"), "0", 0},
        {"2^96 - 1", D("79228162514264337593543950335"), "79228162514264337593543950335", 0},
        // Past the decimal's halves: 28 decimals, truncated, then as many as fit.
        {"1/3", D("1") / D("3"), "3333333333333333333333333333", 28},
        {"-2/3", D("-2") / D("3"), "-6666666666666666666666666666", 28},
        {"29 digits and a half", D("12345678901234567890123456789.5"), "12345678901234567890123456789", 0},
        {"1.5 with 40 decimals", BigDecimal(mpz_class(mpz_class(15) * Pow10(39)), 40),
         "15000000000000000000000000000", 28},
        {"below 10^-28", BigDecimal(mpz_class(12345), 33), "0", 0},
        {"12345 * 10^-30", BigDecimal(mpz_class(12345), 30), "123", 28},
    };
    for (const Case& c : cases) {
        const Decimal128 d = static_cast<Decimal128>(c.value);
        EXPECT_TRUE(HasRepr(BigDecimal(d), c.mantissa, c.scale)) << c.name;
        // Flag bits other than scale and sign must be clear.
        EXPECT_EQ(d.Flags() & ~(Decimal128::ScaleMask | Decimal128::SignMask), 0) << c.name;
    }

    // A word of -1 has all 32 bits set, so three of them make 2^96 - 1. The fourth word holds the
    // sign alone because the scale is 0.
    const auto words = static_cast<Decimal128>(D("-79228162514264337593543950335")).GetBits();
    EXPECT_EQ(words, (std::array<int32_t, 4>{-1, -1, -1, BigDecimal::DecimalSignMask}));

    // 2^96 is the first whole number that does not fit, in either sign. Dropping decimals cannot
    // help when the whole part is already too large.
    for (const char* text : {"79228162514264337593543950336", "-79228162514264337593543950336",
                             "100000000000000000000000000000000000000.5"}) {
        try {
            (void)static_cast<Decimal128>(D(text));
            ADD_FAILURE() << text;
        } catch (const core::OverflowException& e) {
            EXPECT_STREQ(e.what(), "Value was either too large or too small for a Decimal.") << text;
        }
    }
}

}  // namespace
}  // namespace tindrel
