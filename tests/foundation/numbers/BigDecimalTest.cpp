/*
 * Checks BigDecimal's arithmetic, ordering, hashing, powers, rounding and text. Most cases compare
 * mantissa and count through HasRepr, since results of equal value may differ in trailing zeros
 * and the class treats those as different. Addition, subtraction and multiplication keep such
 * zeros, while division and remainder trim their operands first. Division is also run against
 * DivideByTrialLoop on random operands. Culture objects are passed in explicitly, so the separator
 * tests share no state.
 */
#include "foundation/numbers/BigDecimal.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Exceptions.h"
#include "tests/foundation/numbers/NumberPrinters.h"

namespace tindrel {
namespace {

// Malformed text throws FormatException, which the parsing test below relies on.
BigDecimal D(const char* text) { return BigDecimal::Parse(text); }

// Compares mantissa and count separately, so (150, 2) does not pass for (15, 1) although both are
// worth one and a half.
testing::AssertionResult HasRepr(const BigDecimal& value, const std::string& mantissa, int32_t count) {
    if (value.Mantissa().get_str() == mantissa && value.DecimalCount() == count) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << value.Mantissa().get_str() << " (count " << value.DecimalCount()
                                       << "), want " << mantissa << " (count " << count << ")";
}

// Builds long runs of one digit, such as the hundred threes of 1 / 3.
std::string Repeat(char c, size_t n) { return std::string(n, c); }

// The quotient rule written the slow, literal way: trim, scale both to integers,
// then multiply the dividend by ten until the division comes out even or 100
// decimals are reached. The library computes the same without the loop.
BigDecimal DivideByTrialLoop(const BigDecimal& a, const BigDecimal& b) {
    // Takes a zero off the mantissa and one off the count together, which leaves the value as it
    // was: (150, 2) becomes (15, 1). It stops at count 0, so a whole 10 stays 10, and 0.00 shrinks
    // to (0, 0).
    auto trim = [](mpz_class m, int32_t c) {
        while (c > 0 && mpz_divisible_ui_p(m.get_mpz_t(), 10)) {
            m /= 10;
            --c;
        }
        return std::pair{m, c};
    };
    auto [n, cn] = trim(a.Mantissa(), a.DecimalCount());
    auto [m, cm] = trim(b.Mantissa(), b.DecimalCount());
    // Each pass multiplies both values by ten, so their ratio holds. A side that still has
    // decimals only lowers its count; the other must grow its mantissa. For 7 / 1.25 two passes
    // give 700 / 125.
    while (cn > 0 || cm > 0) {
        if (cn > 0) --cn; else n *= 10;
        if (cm > 0) --cm; else m *= 10;
    }
    int32_t k = 0;
    // Stopping at the first even division gives the fewest decimals. 700 / 125 leaves a remainder,
    // 7000 / 125 is 56, so the result is (56, 1). The divisor must not be zero, and the random
    // test skips that case.
    for (int round = 0; round < 100; ++round) {
        if (mpz_divisible_p(n.get_mpz_t(), m.get_mpz_t())) break;
        n *= 10;
        ++k;
    }
    mpz_class q;
    // Rounds toward zero for both signs, so -1 / 3 ends in 3. Floor division would make the last
    // digit a 4.
    mpz_tdiv_q(q.get_mpz_t(), n.get_mpz_t(), m.get_mpz_t());
    return BigDecimal(q, k);
}

// A given count is stored as it is, without trimming 150 at count 2. The int8_t and uint64_t cases
// make sure a narrow type is read as a number and the largest unsigned value does not turn
// negative.
TEST(BigDecimalTest, ConstantsAndConstruction) {
    EXPECT_TRUE(HasRepr(BigDecimal::Zero, "0", 0));
    EXPECT_TRUE(HasRepr(BigDecimal::One, "1", 0));
    EXPECT_TRUE(HasRepr(BigDecimal::MinusOne, "-1", 0));
    EXPECT_TRUE(HasRepr(BigDecimal(), "0", 0));
    EXPECT_TRUE(HasRepr(BigDecimal(mpz_class(150), 2), "150", 2));
    EXPECT_TRUE(HasRepr(BigDecimal(int8_t{-128}), "-128", 0));
    EXPECT_TRUE(HasRepr(BigDecimal(uint64_t{18446744073709551615u}), "18446744073709551615", 0));
    EXPECT_TRUE(HasRepr(BigDecimal(mpz_class("123456789012345678901234567890")), "123456789012345678901234567890", 0));
}

// Neither a < b nor a > b holds here, yet a == b is false. Code that needs equality of value has
// to use Compare, not ==.
TEST(BigDecimalTest, EqualityComparesRepresentationOrderingComparesValue) {
    const BigDecimal a = D("1.50");
    const BigDecimal b = D("1.5");
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a.Equals(b));
    EXPECT_EQ(BigDecimal::Compare(a, b), 0);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(b <= a);
    EXPECT_TRUE(a >= b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a > b);
}

TEST(BigDecimalTest, CompareOrdersByValue) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Mantissas cannot be compared until the counts agree: for 0.1 and 0.09 they are 1 and 9, but
    // at two decimals they become 10 and 9.
    const Case cases[] = {
        {"1.50", "1.5", 0},   {"-0.5", "-0.50", 0}, {"0.00", "0", 0},        {"-2", "1", -1},
        {"0.001", "0", 1},    {"10", "9.999", 1},   {"-10", "-9.999", -1},   {"0.1", "0.09", 1},
        {"123456789012345678901234567890.1", "123456789012345678901234567890.09", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BigDecimal::Compare(D(c.a), D(c.b)), c.expected) << c.a << " vs " << c.b;
        // Swapping the operands must flip the sign exactly, so results are limited to -1, 0 and 1.
        EXPECT_EQ(BigDecimal::Compare(D(c.b), D(c.a)), -c.expected) << c.b << " vs " << c.a;
    }
}

// On equal values the first argument is returned with its own count, so the order of arguments
// shows in the printed result.
TEST(BigDecimalTest, MaxAndMinKeepTheLeftOperandOnTies) {
    EXPECT_TRUE(HasRepr(BigDecimal::Max(D("1.50"), D("1.5")), "150", 2));
    EXPECT_TRUE(HasRepr(BigDecimal::Max(D("1.5"), D("1.50")), "15", 1));
    EXPECT_TRUE(HasRepr(BigDecimal::Min(D("1.50"), D("1.5")), "150", 2));
    EXPECT_TRUE(HasRepr(BigDecimal::Max(D("1"), D("2")), "2", 0));
    EXPECT_TRUE(HasRepr(BigDecimal::Min(D("1"), D("2")), "1", 0));
}

// The hash has to agree with ==, which looks at mantissa and count. In the set 1.5 and 1.50 are
// separate entries and only the repeated 1.5 collapses, leaving three.
TEST(BigDecimalTest, HashFollowsRepresentation) {
    EXPECT_EQ(D("1.50").GetHashCode(), D("1.50").GetHashCode());
    EXPECT_EQ(D("-7").GetHashCode(), BigDecimal(-7).GetHashCode());
    std::unordered_set<BigDecimal> set{D("1.5"), D("1.50"), D("1.5"), D("-1.5")};
    EXPECT_EQ(set.size(), 3u);
}

TEST(BigDecimalTest, AdditionSubtractionAndMultiplicationAreExactAndUntrimmed) {
    struct Case {
        const char* name;
        BigDecimal result;
        const char* mantissa;
        int32_t count;
    };
    // A sum takes the larger of the two counts, even when the result is zero, as in 1.50 - 1.5. A
    // product adds the counts: 0.10 * 0.10 is 10 * 10 at count 4.
    const Case cases[] = {
        {"1.5 + 0.25", D("1.5") + D("0.25"), "175", 2},
        {"0.25 + 1.5", D("0.25") + D("1.5"), "175", 2},
        {"1.50 - 1.5", D("1.50") - D("1.5"), "0", 2},
        {"3 - 5.5", D("3") - D("5.5"), "-25", 1},
        {"1.5 * 0.25", D("1.5") * D("0.25"), "375", 3},
        {"0.10 * 0.10", D("0.10") * D("0.10"), "100", 4},
        {"-2 * 0.5", D("-2") * D("0.5"), "-10", 1},
        {"-(2.5)", -D("2.5"), "-25", 1},
        {"+(2.5)", +D("2.5"), "25", 1},
        {"Abs(-0.05)", BigDecimal::Abs(D("-0.05")), "5", 2},
        {"Abs(0.05)", BigDecimal::Abs(D("0.05")), "5", 2},
        {"1e20 + 1e-20", D("100000000000000000000") + D("0.00000000000000000001"),
         "10000000000000000000000000000000000000001", 20},
    };
    for (const Case& c : cases) EXPECT_TRUE(HasRepr(c.result, c.mantissa, c.count)) << c.name;
}

TEST(BigDecimalTest, IncrementDecrementAndCompoundAssignment) {
    BigDecimal x = D("1.5");
    EXPECT_TRUE(HasRepr(++x, "25", 1));
    // The postfix form returns the value from before the step, 2.5, and x itself is back at 1.5
    // afterwards.
    EXPECT_TRUE(HasRepr(x--, "25", 1));
    EXPECT_TRUE(HasRepr(x, "15", 1));
    // The steps give (30, 1), then (301, 2), then the quotient cut at 100 decimals.
    x *= D("2");
    x += D("0.01");
    x /= D("3");
    EXPECT_TRUE(HasRepr(x, "100" + Repeat('3', 98), 100));  // 3.01 / 3
    EXPECT_EQ(D("-2").Sign(), -1);
    // The sign depends on the mantissa alone, so zero with decimals is still 0.
    EXPECT_EQ(D("0.00").Sign(), 0);
    EXPECT_EQ(D("0.01").Sign(), 1);
}

TEST(BigDecimalTest, MultiplicationRefusesACountBeyondThirtyTwoBits) {
    // The largest count allowed. One more decimal from the 0.1 makes 2^31, which must throw
    // instead of wrapping to a negative count.
    const BigDecimal tiny(mpz_class(1), std::numeric_limits<int32_t>::max());
    EXPECT_THROW(tiny * D("0.1"), core::OverflowException);
}

TEST(BigDecimalTest, DivisionKeepsTheFewestExactDecimalsUpToOneHundred) {
    struct Case {
        const char* a;
        const char* b;
        std::string mantissa;
        int32_t count;
    };
    // After common factors are cancelled, a quotient ends only if the divisor has no prime factors
    // but 2 and 5, and the larger of their exponents is the number of decimals: 1 / 8 needs three.
    // Decimals of the operands do not carry over, so 1.000 / 0.5 is plain 2. Anything longer than
    // 100 decimals is cut toward zero for either sign.
    const Case cases[] = {
        {"1", "3", Repeat('3', 100), 100},
        {"2", "3", Repeat('6', 100), 100},  // truncated, not rounded
        {"-1", "3", "-" + Repeat('3', 100), 100},
        {"1", "-3", "-" + Repeat('3', 100), 100},
        {"1", "7", "1428571428571428571428571428571428571428571428571428571428571428571428571428571428571428571428571428",
         100},
        {"1", "4", "25", 2},
        {"1", "-4", "-25", 2},
        {"1", "8", "125", 3},
        {"10", "2", "5", 0},
        {"2.5", "0.5", "5", 0},
        {"1.000", "0.5", "2", 0},
        {"1.5", "1.5", "1", 0},
        {"7", "1.25", "56", 1},
        {"3", "6", "5", 1},  // common factor 3 leaves only a 2 in the divisor
        {"6", "12.5", "48", 2},
        {"12", "0.3", "40", 0},
        {"0.01", "0.2", "5", 2},
        {"0", "3", "0", 0},
        {"0.00", "3", "0", 0},
        {"-9.75", "1.5", "-65", 1},
        // 2^100 and 5^100 divisors need exactly 100 decimals; 2^101 would need 101.
        {"1", "1267650600228229401496703205376",
         "7888609052210118054117285652827862296732064351090230047702789306640625", 100},
        {"1", "7888609052210118054117285652827862296732064351090230047702789306640625",
         "1267650600228229401496703205376", 100},
        {"1", "2535301200456458802993406410752",
         "3944304526105059027058642826413931148366032175545115023851394653320312", 100},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(HasRepr(D(c.a) / D(c.b), c.mantissa, c.count)) << c.a << " / " << c.b;
        EXPECT_TRUE(HasRepr(BigDecimal::Divide(D(c.a), D(c.b)), c.mantissa, c.count)) << c.a << " / " << c.b;
    }
}

TEST(BigDecimalTest, DivisionMatchesTheTrialLoopOnMixedOperands) {
    // Operands built from small factors of 2, 3, 5 and 7 and a few decimals hit the
    // exact, nearly exact and truncated paths; random words cover the rest.
    std::mt19937_64 random(20240611);
    // Two of these are multiplied for each mantissa, which makes cancelling factors and quotients
    // that end common.
    const long smooth[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 15, 16, 20, 25, 28, 40, 48, 64, 75, 80, 125, 128,
                           250, 256, 375, 625, 1000, 1024, 3125, 4096, 9765625, 1048576};
    // Each draw has a statement of its own, so the order of the random numbers is fixed and the
    // seed gives the same operands with any compiler.
    auto pick = [&](bool wide) {
        mpz_class m = smooth[random() % std::size(smooth)];
        m *= smooth[random() % std::size(smooth)];
        // mpz_class has no constructor for long long, so the 63-bit number goes in as text,
        // whatever the width of long.
        if (wide) m *= mpz_class(std::to_string(random() >> 1));
        if (random() % 3 == 0) m = -m;
        return BigDecimal(m, static_cast<int32_t>(random() % 6));
    };
    for (int i = 0; i < 3000; ++i) {
        // The dividend is wide on even rounds and the divisor on every fifth, so all four pairings
        // of wide and narrow occur.
        const BigDecimal a = pick(i % 2 == 0);
        BigDecimal b = pick(i % 5 == 0);
        if (b.Sign() == 0) continue;
        // Since == compares mantissa and count, this also proves that both methods stop at the
        // same number of decimals.
        ASSERT_EQ(a / b, DivideByTrialLoop(a, b)) << a.ToString() << " / " << b.ToString();
    }
}

// Zero is recognised whatever its count, so 0.00 fails just as 0 does.
TEST(BigDecimalTest, DivisionAndRemainderByZeroFail) {
    EXPECT_THROW(D("1") / D("0"), core::DivideByZeroException);
    EXPECT_THROW(D("1") / D("0.00"), core::DivideByZeroException);
    EXPECT_THROW(D("1") % D("0"), core::DivideByZeroException);
    try {
        (void)(D("1") / BigDecimal::Zero);
    } catch (const core::DivideByZeroException& e) {
        EXPECT_STREQ(e.what(), "Attempted to divide by zero.");
    }
}

TEST(BigDecimalTest, RemainderHasTheDividendsSignAndTheCommonCount) {
    struct Case {
        const char* a;
        const char* b;
        const char* mantissa;
        int32_t count;
    };
    // Both operands are trimmed, then brought to the larger count, and the integers are divided.
    // 2.50 % 1 becomes 25 mod 10, giving (5, 1), and 1 % 0.3 becomes 10 mod 3, giving (1, 1). The
    // divisor's sign has no effect.
    const Case cases[] = {
        {"5.5", "2", "15", 1}, {"7", "3", "1", 0},   {"-7", "3", "-1", 0},      {"7", "-3", "1", 0},
        {"1", "0.3", "1", 1},  {"2.50", "1", "5", 1}, {"0.75", "0.5", "25", 2}, {"6", "1.5", "0", 1},
    };
    for (const Case& c : cases) EXPECT_TRUE(HasRepr(D(c.a) % D(c.b), c.mantissa, c.count)) << c.a << " % " << c.b;
}

// Zero to the power zero is defined as 1. A positive exponent multiplies the count without
// trimming, so 0.10 squared is (100, 4).
TEST(BigDecimalTest, Power) {
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("2"), 0), "1", 0));
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("0"), 0), "1", 0));
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("2.5"), 1), "25", 1));
    // The inverse of 2 is (5, 1), and squaring it gives (25, 2).
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("2"), -2), "25", 2));
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("1.5"), 3), "3375", 3));
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("-2"), 3), "-8", 0));
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("0.10"), 2), "100", 4));
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("0"), 5), "0", 0));
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("3"), -1), Repeat('3', 100), 100));
    // The base is inverted at 100 decimals first, then raised exactly.
    const mpz_class threes(Repeat('3', 100));
    // The count is 2 * 100. The result is the square of a cut value, so it is not the same as 1 /
    // 9 cut at 100 decimals.
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("3"), -2), mpz_class(threes * threes).get_str(), 200));
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("1.1"), 10), "25937424601", 10));

    try {
        (void)BigDecimal::Pow(BigDecimal::Zero, -1);
        FAIL() << "expected an argument error";
    } catch (const core::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "cannot raise zero to a negative power");
        EXPECT_EQ(e.ParamName(), "baseValue");
    }
    // 0.00 differs from Zero in its count, and it fails with the exception a division by zero
    // gives rather than the argument error.
    EXPECT_THROW(BigDecimal::Pow(D("0.00"), -1), core::DivideByZeroException);  // not the Zero constant
}

TEST(BigDecimalTest, PowerWithHugeExponents) {
    const mpz_class huge("1180591620717411303424");  // 2^70
    // Bases 1, -1 and 0 have answers that need no repeated multiplication; for -1 only the parity
    // of the exponent matters, hence the check with huge + 1.
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("1"), huge), "1", 0));
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("-1"), huge), "1", 0));
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("-1"), huge + 1), "-1", 0));
    EXPECT_TRUE(HasRepr(BigDecimal::Pow(D("0"), huge), "0", 0));
    // Results no memory could hold fail instead of aborting the process.
    EXPECT_THROW(BigDecimal::Pow(D("2"), huge), core::OverflowException);
    // This exponent fits in 64 bits, but the result would need about 10^11 bits, or 12.5
    // gigabytes.
    EXPECT_THROW(BigDecimal::Pow(D("2"), mpz_class("100000000000")), core::OverflowException);
    EXPECT_THROW(BigDecimal::Pow(D("0.5"), mpz_class(2147483648u)), core::OverflowException);  // count past 32 bits
}

TEST(BigDecimalTest, WholePartAndDecimals) {
    struct Case {
        const char* value;
        const char* whole;
        const char* decimals;
        int32_t decimalsCount;
    };
    // The whole part is cut toward zero and the rest keeps the sign, so the two add up to the
    // value: -2.7 splits into -2 and -0.7. The rest also keeps the count, which is why 3.00 leaves
    // (0, 2).
    const Case cases[] = {
        {"-2.7", "-2", "-7", 1}, {"0.999", "0", "999", 3}, {"2.75", "2", "75", 2},
        {"-2.75", "-2", "-75", 2}, {"3", "3", "0", 0},      {"3.00", "3", "0", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(D(c.value).GetWholePart().get_str(), c.whole) << c.value;
        // The cast to an integer must agree with GetWholePart.
        EXPECT_EQ(static_cast<mpz_class>(D(c.value)).get_str(), c.whole) << c.value;
        EXPECT_TRUE(HasRepr(D(c.value).GetDecimals(), c.decimals, c.decimalsCount)) << c.value;
    }
}

TEST(BigDecimalTest, RoundHalfToEven) {
    struct Case {
        const char* value;
        int32_t places;
        const char* mantissa;
        int32_t count;
    };
    // Ties are judged on exact decimal digits. 2.675 is a true tie and goes to the even 2.68,
    // whereas the nearest double lies slightly below it. Asking for more places than there are
    // adds no zeros, so 1.5 to three places stays (15, 1).
    const Case cases[] = {
        {"12.5", 0, "12", 0},   {"13.5", 0, "14", 0},   {"-12.5", 0, "-12", 0}, {"-13.5", 0, "-14", 0},
        {"12.51", 0, "13", 0},  {"12.49", 0, "12", 0},  {"2.675", 2, "268", 2}, {"2.665", 2, "266", 2},
        {"0.125", 2, "12", 2},  {"1.2345", 2, "123", 2}, {"0.5", 0, "0", 0},    {"1.5", 3, "15", 1},
        {"112.5", 0, "112", 0}, {"-0.05", 1, "0", 1},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(HasRepr(D(c.value).Round(c.places), c.mantissa, c.count)) << c.value << " to " << c.places;
    }
    // Negative places are refused; they do not mean rounding to tens.
    EXPECT_THROW(D("1.5").Round(-1), core::ArgumentOutOfRangeException);
}

TEST(BigDecimalTest, TextUsesTheCulturesSeparator) {
    struct Case {
        BigDecimal value;
        const char* text;
    };
    // The count decides how many digits follow the separator, with zeros filled in on the left:
    // (5, 3) prints 0.005. For -0.05 the whole part is 0 and has no sign, so the minus has to come
    // from the mantissa.
    const Case cases[] = {
        {BigDecimal(mpz_class(150), 2), "1.50"}, {BigDecimal(mpz_class(5), 3), "0.005"},
        {BigDecimal(mpz_class(-25), 1), "-2.5"}, {BigDecimal(mpz_class(0), 2), "0.00"},
        {BigDecimal(mpz_class(-5), 2), "-0.05"}, {BigDecimal(mpz_class(7), 0), "7"},
        {BigDecimal(mpz_class(-7), 0), "-7"},    {BigDecimal(mpz_class("123456789012345678901"), 1), "12345678901234567890.1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.ToString(), c.text);

    core::Culture german;
    german.Name = "de-DE";
    german.DecimalSeparator = ",";
    german.GroupSeparator = ".";
    EXPECT_EQ(BigDecimal(mpz_class(-150), 2).ToString(german), "-1,50");
    EXPECT_EQ(BigDecimal::DecimalSeparator(german), ",");
    // The order matters: the culture's own separator comes first and the point second.
    EXPECT_EQ(BigDecimal::PossibleDecimalSeparators(german), (std::array<std::string, 2>{",", "."}));
}

TEST(BigDecimalTest, ParseCountsTheDigitsAfterTheFirstSeparator) {
    struct Case {
        const char* text;
        const char* mantissa;
        int32_t count;
    };
    // Leading zeros vanish in the mantissa, but zeros after the separator count, so 007.10 is
    // (710, 2). Digits may be missing on one side of the separator, and white space around the
    // number is ignored.
    const Case cases[] = {
        {"12.50", "1250", 2}, {"-0.5", "-5", 1}, {"7", "7", 0},     {".5", "5", 1},       {"5.", "5", 0},
        {"+1.5", "15", 1},    {"-.25", "-25", 2}, {"007.10", "710", 2}, {" 1.5 ", "15", 1}, {"\t-3\n", "-3", 0},
        {"123456789012345678901234567890.000", "123456789012345678901234567890000", 3},
    };
    for (const Case& c : cases) EXPECT_TRUE(HasRepr(D(c.text), c.mantissa, c.count)) << '"' << c.text << '"';

    // A sign or space belongs before the digits, never after the point.
    const char* bad[] = {
        "", " ", ".", "-", "1.2.3", "abc", "1e5", "1,5", "1 .5", "1. 5", "0x10", "--1", "1-",
        ".-5", ".+5", "-.-5", "1.-5", "+-1", ". 5", "-. 5", "-.", "+.",
    };
    for (const char* text : bad) {
        EXPECT_THROW(D(text), core::FormatException) << '"' << text << '"';
        // Starting from 9 makes it visible that a failed TryParse overwrites the variable.
        BigDecimal value = D("9");
        EXPECT_FALSE(BigDecimal::TryParse(text, value)) << '"' << text << '"';
        EXPECT_TRUE(HasRepr(value, "0", 0)) << "a failed TryParse leaves Zero";
    }
    BigDecimal value;
    EXPECT_TRUE(BigDecimal::TryParse("-12.5", value));
    EXPECT_TRUE(HasRepr(value, "-125", 1));
}

TEST(BigDecimalTest, ParseTriesTheCulturesSeparatorBeforeThePoint) {
    core::Culture german;
    german.DecimalSeparator = ",";
    german.GroupSeparator = ".";
    EXPECT_TRUE(HasRepr(BigDecimal::Parse("1,5", german), "15", 1));
    // The point is this culture's group separator, yet it is read as the decimal one. Skipping it
    // as a group mark would give 15.
    EXPECT_TRUE(HasRepr(BigDecimal::Parse("1.5", german), "15", 1));
    EXPECT_THROW(BigDecimal::Parse("1.234,5", german), core::FormatException);  // no group separators

    core::Culture arabic;
    arabic.DecimalSeparator = "\xD9\xAB";  // a two-byte separator
    // The literal is split because a hex escape takes in all hex digits that follow, and the 2 and
    // 5 would become part of it.
    EXPECT_TRUE(HasRepr(BigDecimal::Parse("3\xD9\xAB" "25", arabic), "325", 2));
    EXPECT_EQ(BigDecimal(mpz_class(325), 2).ToString(arabic), "3\xD9\xAB" "25");
}

TEST(BigDecimalTest, TextRoundTrips) {
    const char* texts[] = {"0", "0.000", "-0.05", "1.50", "98765432109876543210.0123456789", "-1"};
    for (const char* text : texts) {
        EXPECT_EQ(D(text).ToString(), text);
        // Equality here covers the count as well, so trailing zeros must survive both directions.
        // The temporary string lives until the end of the full expression, which keeps the c_str
        // pointer valid during parsing.
        EXPECT_EQ(D(D(text).ToString().c_str()), D(text));
    }
}

}  // namespace
}  // namespace tindrel
