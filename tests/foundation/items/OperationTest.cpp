/*
 * Checks a number built from four parts: amount times multiply, plus add, minus sub. The value is
 * computed on reading and then cached, so much of this concerns when the cache must be dropped:
 * setters, copies, operators and JSON reading. Operators combine two operations part by part
 * instead of combining their values. Decimal counts are checked as well, since they are part of
 * the result. Constructor arguments run in the order add, sub, multiply, amount.
 */
#include "foundation/items/Operation.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/foundation/numbers/NumberPrinters.h"
#include "platform/json/JsonRecord.h"
#include "foundation/items/JsonCodecs.h"
#include "tests/foundation/items/ItemFixtures.h"

namespace tindrel {
namespace {

using testing::D;

// Representation, not only value: the decimal count is part of the result.
void ExpectExactly(const BigDecimal& actual, const char* mantissa, int count) {
    // The two checks tell 2.50 (mantissa 250, count 2) from 2.5 (mantissa 25, count 1).
    EXPECT_EQ(actual.Mantissa().get_str(), mantissa);
    EXPECT_EQ(actual.DecimalCount(), count);
}

TEST(OperationTest, ValueIsAmountTimesMultiplyPlusAddMinusSub) {
    struct Case {
        const char* name;
        Operation op;
        const char* mantissa;
        int count;
    };
    // In "all parts", 10 * 1.5 is 15.0 and adding 2 gives 17.0: mantissa 170 with one decimal. In
    // "decimals add up", 1.5 * 1.5 is 2.25 and adding 0.25 gives 2.50, whose last zero is kept.
    // Nothing floors the value, so 2 * 1 + 1 - 4 stays -1.
    const Case cases[] = {
        {"default", Operation(), "0", 0},
        {"amount only", Operation(D("5")), "5", 0},
        {"all parts", Operation(D("2"), D("0"), D("1.5"), D("10")), "170", 1},
        {"sub above add", Operation(D("1"), D("4"), D("1"), D("2")), "-1", 0},
        {"decimals add up", Operation(D("0.25"), D("0"), D("1.5"), D("1.5")), "250", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectExactly(c.op.Value(), c.mantissa, c.count);
    }
}

TEST(OperationTest, EverySetterInvalidatesTheCachedValue) {
    Operation op(D("1"), D("1"), D("2"), D("10"));
    // This read fills the cache (10 * 2 + 1 - 1 = 20); without it the setters below would have
    // nothing to invalidate.
    ASSERT_EQ(op.Value(), D("20"));

    // A setter returns the same object, which makes the chained calls further down act on op and
    // not on a copy.
    EXPECT_EQ(&op.SetAmount(D("20")), &op);
    EXPECT_EQ(op.Value(), D("40"));
    op.SetMultiply(D("3"));
    EXPECT_EQ(op.Value(), D("60"));
    op.SetAdd(D("5"));
    // Now 20 * 3 + 5 - 1 = 64. Reading after each setter shows that each one drops the cache by
    // itself.
    EXPECT_EQ(op.Value(), D("64"));
    op.SetSub(D("0"));
    EXPECT_EQ(op.Value(), D("65"));

    op.SetAdd(D("0")).SetSub(D("0")).SetMultiply(D("1")).SetAmount(D("7"));
    EXPECT_EQ(op.Value(), D("7"));
}

TEST(OperationTest, OperatorsCombinePartByPart) {
    struct Case {
        const char* name;
        Operation result;
        const char* add;
        const char* sub;
        const char* multiply;
        const char* amount;
    };
    const Operation x15(D("0"), D("0"), D("1.5"), D("0"));
    const Operation x2(D("0"), D("0"), D("2"), D("0"));
    // Multipliers combine as offsets from 1: 1.5 + 2 - 1 = 2.5, and taking 2 away again gives 2.5
    // - 2 + 1 = 1.5. Differences of add, sub and amount stop at 0, but multiply does not: 1 - 3 +
    // 1 = -1. The product multiplies like parts, with no offset.
    const Case cases[] = {
        {"multipliers add around one", x15 + x2, "0", "0", "2.5", "0"},
        {"minus undoes plus", (x15 + x2) - x2, "0", "0", "1.5", "0"},
        {"add floored at zero", Operation(D("1"), D("0"), D("1"), D("0")) - Operation(D("3"), D("0"), D("1"), D("0")),
         "0", "0", "1", "0"},
        {"multiply not floored", Operation(D("0"), D("0"), D("1"), D("0")) - Operation(D("0"), D("0"), D("3"), D("0")),
         "0", "0", "-1", "0"},
        {"sub and amount floored",
         Operation(D("0"), D("1"), D("1"), D("2")) - Operation(D("0"), D("5"), D("1"), D("9")),
         "0", "0", "1", "0"},
        {"sum of every part", Operation(D("1"), D("2"), D("3"), D("4")) + Operation(D("10"), D("20"), D("30"), D("40")),
         "11", "22", "32", "44"},
        {"product of every part", Operation(D("1"), D("2"), D("3"), D("4")) * Operation(D("5"), D("6"), D("7"), D("8")),
         "5", "12", "21", "32"},
        {"sum keeps the decimal counts",
         Operation(D("1.50"), D("0.250"), D("1.0"), D("2.00")) + Operation(D("0.5"), D("0"), D("1"), D("1")), "2.00",
         "0.250", "1.0", "3.00"},
        {"difference keeps the decimal counts",
         Operation(D("2.50"), D("0.750"), D("1.5"), D("3.00")) - Operation(D("0.5"), D("0.25"), D("0.5"), D("1")),
         "2.00", "0.500", "2.0", "2.00"},
        {"product adds the decimal counts",
         Operation(D("1.5"), D("0"), D("1.0"), D("0.2")) * Operation(D("2.0"), D("0"), D("1"), D("0.5")), "3.00", "0",
         "1.0", "0.10"},
    };
    // Representation, not only value: each part keeps the digits its arithmetic gives.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected texts are parsed too, so "2.00" demands mantissa 200 and count 2, and a
        // plain "2" would not match.
        const BigDecimal add = D(c.add), sub = D(c.sub), multiply = D(c.multiply), amount = D(c.amount);
        ExpectExactly(c.result.Add(), add.Mantissa().get_str().c_str(), add.DecimalCount());
        ExpectExactly(c.result.Sub(), sub.Mantissa().get_str().c_str(), sub.DecimalCount());
        ExpectExactly(c.result.Multiply(), multiply.Mantissa().get_str().c_str(), multiply.DecimalCount());
        ExpectExactly(c.result.Amount(), amount.Mantissa().get_str().c_str(), amount.DecimalCount());
    }
}

TEST(OperationTest, TheCachedValueStandsUntilASetterRuns) {
    Operation op(D("1"), D("0"), D("2"), D("10"));
    ASSERT_EQ(op.Value(), D("21"));
    // A part written past the setters (the record's own field list gives the way)
    // is not seen: the value is not recomputed on every read.
    const auto amountField = std::get<3>(Operation::JsonFields().Items);
    // The field is picked by position, so its name is confirmed before writing through it; a
    // changed order stops the test here.
    ASSERT_EQ(amountField.Name, "amount");
    // Writes the member directly, which leaves the cached 21 in place.
    op.*amountField.Pointer = D("100");
    EXPECT_EQ(op.Value(), D("21"));
    op.SetAdd(D("1"));
    // The setter gives add the value it already had, yet the cache is dropped and the earlier
    // direct write shows up: 100 * 2 + 1 = 201.
    EXPECT_EQ(op.Value(), D("201"));
}

TEST(OperationTest, OperatorResultsComputeTheirOwnValue) {
    Operation a(D("1"), D("0"), D("1"), D("10"));
    Operation b(D("2"), D("0"), D("1"), D("5"));
    // Both operands are read first so that they hold cached values; a result that took one of
    // those over would show 11 or 7.
    ASSERT_EQ(a.Value(), D("11"));
    ASSERT_EQ(b.Value(), D("7"));
    // The parts give add 3, multiply 1 + 1 - 1 = 1 and amount 15, so 18. The product below has add
    // 2, multiply 1 and amount 50, so 52, not 11 * 7.
    EXPECT_EQ((a + b).Value(), D("18"));
    EXPECT_EQ((a * b).Value(), D("52"));
}

TEST(OperationTest, CopyIsDeepAndRecomputes) {
    Operation source(D("1"), D("0"), D("2"), D("10"));
    ASSERT_EQ(source.Value(), D("21"));

    Operation copy(source);
    copy.SetAmount(D("100"));
    EXPECT_EQ(copy.Value(), D("201"));
    EXPECT_EQ(source.Value(), D("21"));

    Operation assigned;
    // Caches 0 in the target first, so the assignment must replace that value as well as the
    // parts.
    ASSERT_EQ(assigned.Value(), D("0"));
    assigned = source;
    EXPECT_EQ(assigned.Value(), D("21"));
}

TEST(OperationTest, ReadingPartsFromJsonRefreshesACachedValue) {
    Operation op(D("5"));
    ASSERT_EQ(op.Value(), D("5"));
    // Reading goes into an object with a cached value. The text leaves out add and sub, which stay
    // 0, so the result is 12 * 1.5 = 18.0: mantissa 180, count 1.
    json::FromText(R"({"amount":{"bigInt":"12","decimalCount":0},"multiply":{"bigInt":"15","decimalCount":1}})", op);
    ExpectExactly(op.Value(), "180", 1);
}

TEST(OperationTest, JsonHoldsTheFourPartsInOrder) {
    const Operation op(D("1.5"), D("0"), D("2"), D("-3"));
    // Compares the whole text, so the order of the parts counts as well. A part is written as its
    // mantissa in text plus a decimal count: 1.5 becomes "15" and 1.
    EXPECT_EQ(json::ToText(op),
              R"({"add":{"bigInt":"15","decimalCount":1},"sub":{"bigInt":"0","decimalCount":0},)"
              R"("multiply":{"bigInt":"2","decimalCount":0},"amount":{"bigInt":"-3","decimalCount":0}})");
}

}  // namespace
}  // namespace tindrel
