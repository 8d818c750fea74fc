/*
 * Checks the ranges and repeatability of SeededRandom, then the ScriptedRandom test double, which
 * hands out prepared values in place of draws. Floating ranges include both ends, while integer
 * ranges leave out the maximum.
 */
#include "platform/core/SeededRandom.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/core/Exceptions.h"
#include "tests/support/core/ScriptedRandom.h"

using namespace tindrel::core;
using tindrel::testing::ScriptedRandom;

namespace {

// Seeds whose first Value() lands exactly on an end, found by search.
constexpr uint32_t SeedGivingZero = 21'928'221;
// Both constants depend on the generator's exact algorithm; if that changes, new seeds must be
// searched for.
constexpr uint32_t SeedGivingOne = 72'572'132;

}  // namespace

TEST(SeededRandom, ValueReachesBothEnds) {
    EXPECT_EQ(SeededRandom(SeedGivingZero).Value(), 0.0f);
    EXPECT_EQ(SeededRandom(SeedGivingOne).Value(), 1.0f);
    // Range(float) includes both ends the same way.
    EXPECT_EQ(SeededRandom(SeedGivingZero).Range(2.0f, 5.0f), 2.0f);
    EXPECT_EQ(SeededRandom(SeedGivingOne).Range(2.0f, 5.0f), 5.0f);
    // Neither end is exact in binary, so min + value * (max - min) could round to a neighbour of
    // 0.7f; the maximum must still come out exactly.
    EXPECT_EQ(SeededRandom(SeedGivingOne).Range(-0.3f, 0.7f), 0.7f);
}

TEST(SeededRandom, SameSeedSameSequence) {
    SeededRandom a(42), b(42), c(43);
    std::vector<float> first, second, other;
    for (int i = 0; i < 50; ++i) {
        // Mixing the three kinds of draw checks that they advance the shared state alike for equal
        // seeds.
        first.push_back(a.Value() + static_cast<float>(a.Range(0, 1000)) + a.Range(-1.0f, 1.0f));
        second.push_back(b.Value() + static_cast<float>(b.Range(0, 1000)) + b.Range(-1.0f, 1.0f));
        other.push_back(c.Value() + static_cast<float>(c.Range(0, 1000)) + c.Range(-1.0f, 1.0f));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

TEST(SeededRandom, IntRangeExcludesMaxAndCoversTheRest) {
    SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // With 2000 draws over five values, a missing one means that it cannot be reached.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    for (int i = 0; i < 1000; ++i) {
        // The width of this range does not fit in an int, so max - min in int arithmetic would
        // overflow.
        const int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        // Only one value is possible here, right at the top of the int range.
        EXPECT_EQ(random.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    }
}

TEST(SeededRandom, IntRangeWithMaxNotAboveMinGivesMin) {
    struct Row {
        int Min, Max;
    };
    SeededRandom random(1);
    // An empty or reversed range yields the minimum instead of failing.
    for (const Row row : {Row{5, 5}, Row{5, 3}, Row{0, -1}, Row{INT_MAX, INT_MIN}, Row{INT_MIN, INT_MIN}})
        EXPECT_EQ(random.Range(row.Min, row.Max), row.Min) << row.Min << ", " << row.Max;
}

TEST(SeededRandom, FloatsStayWithinTheirEnds) {
    SeededRandom random(99);
    double sum = 0;
    for (int i = 0; i < 5000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        const float r = random.Range(10.0f, -10.0f);  // either order
        ASSERT_GE(r, -10.0f);
        ASSERT_LE(r, 10.0f);
    }
    // The mean of 5000 uniform draws has a standard error near 0.004, so 0.03 leaves wide room.
    // The fixed seed makes the result repeatable.
    EXPECT_NEAR(sum / 5000, 0.5, 0.03);
    EXPECT_EQ(random.Range(3.5f, 3.5f), 3.5f);
}

TEST(ScriptedRandom, HandsOutTheScriptInOrder) {
    ScriptedRandom random;
    // Each kind of draw has its own list, so the order between kinds is not scripted.
    random.Values({0.0f, 1.0f}).Ints({4, 0}).Floats({2.5f});
    EXPECT_EQ(random.Value(), 0.0f);
    EXPECT_EQ(random.Range(0, 10), 4);
    EXPECT_EQ(random.Range(7, 7), 7);  // no draw needed
    EXPECT_EQ(random.Range(0, 1), 0);
    EXPECT_EQ(random.Value(), 1.0f);
    EXPECT_EQ(random.Range(2.0f, 3.0f), 2.5f);
    EXPECT_TRUE(random.Exhausted());
}

TEST(ScriptedRandom, RunningOutOrLeavingTheRangeFailsTheTest) {
    ScriptedRandom random;
    // A bad draw both records a test failure and throws. The inner macro takes the exception, the
    // outer one expects the recorded failure and matches part of its message.
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(random.Value(), InvalidOperationException), "no scripted value left");
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(random.Range(0, 3), InvalidOperationException), "no scripted int left");
    random.Ints({3});
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(random.Range(0, 3), InvalidOperationException), "outside [0, 3)");
    random.Floats({4.0f});
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(random.Range(0.0f, 3.0f), InvalidOperationException), "outside");
    random.Values({1.5f});
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(random.Value(), InvalidOperationException), "outside [0, 1]");
}
