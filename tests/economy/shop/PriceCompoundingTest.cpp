/*
 * Checks that PriceCompounding, which keeps state between calls, gives the same price as raising
 * the base one purchase at a time. The expected values come from a plain walk written here, either
 * inline or through ReferencePrices, so they share no code with the class under test. The tests
 * vary what could upset kept state: long climbs, jumps back and forth, several buyers of one base
 * price, and counts of zero or less.
 */
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "economy/shop/PriceCompounding.h"

namespace tindrel::testing {
namespace {

// The prices at the given counts, by the plain rule walked once from the base.
std::map<int32_t, mpz_class> ReferencePrices(const mpz_class& base, std::vector<int32_t> counts) {
    // The walk only moves forward, so the counts must ascend. The vector is a copy, which leaves
    // the caller's order alone.
    std::sort(counts.begin(), counts.end());
    std::map<int32_t, mpz_class> prices;
    mpz_class price = base;
    int32_t reached = 0;
    for (int32_t count : counts) {
        // Only whole hundreds earn the 17: 1170 has 11 of them, so it grows by 187 to 1357, while
        // 99 has none and stays put. A repeated count skips this loop and stores the same price
        // again.
        for (; reached < count; ++reached) price = price + (price / 100) * 17;  // gmpxx '/' truncates
        prices[count] = price;
    }
    return prices;
}

TEST(PriceCompoundingTest, EveryCountAfterEachPurchaseMatchesThePlainRule) {
    for (const mpz_class& base : {mpz_class(1000), mpz_class(99), mpz_class(-12345), mpz_class("987654321987654321")}) {
        PriceCompounding compounding;
        mpz_class expected = base;
        // Past several checkpoint spacings, so the kept checkpoints are thinned on the way.
        for (int32_t count = 0; count <= 40'000; ++count) {
            ASSERT_EQ(compounding.Compound(base, count), expected) << base << " x" << count;
            expected = expected + (expected / 100) * 17;
        }
    }
}

TEST(PriceCompoundingTest, QueriesInAnyOrderMatchThePlainRule) {
    const mpz_class base = 1000;
    // Besides the small counts, most of these sit on or beside multiples of 4096; the draws below
    // add counts from 0 to 69999.
    std::vector<int32_t> counts = {0, 1, 2, 4095, 4096, 4097, 8191, 8192, 32768, 32769, 36864, 40'000, 65536};
    std::mt19937 random(19);
    for (int i = 0; i < 60; ++i) counts.push_back(static_cast<int32_t>(random() % 70'000));
    const std::map<int32_t, mpz_class> expected = ReferencePrices(base, counts);

    struct Order {
        const char* name;
        std::vector<int32_t> counts;
    };
    std::vector<int32_t> descending(counts.rbegin(), counts.rend());
    std::sort(descending.rbegin(), descending.rend());
    std::vector<int32_t> shuffled = counts;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    for (const Order& order : {Order{"as drawn", counts}, Order{"descending", descending}, Order{"shuffled", shuffled}}) {
        // A new object for each order, so nothing kept from one order can help the next.
        PriceCompounding compounding;
        for (int32_t count : order.counts) {
            ASSERT_EQ(compounding.Compound(base, count), expected.at(count)) << order.name << " x" << count;
        }
    }
}

TEST(PriceCompoundingTest, ModelsSharingABasePriceKeepTheirOwnCounts) {
    // Five models of one base price bought in turn, and a second base price
    // between them; more models than cursors, so cursors are taken over.
    const mpz_class base = 2500;
    const mpz_class other = 700;
    std::vector<int32_t> counts;
    for (int32_t n = 0; n < 3000; ++n) counts.push_back(n);
    const std::map<int32_t, mpz_class> expected = ReferencePrices(base, counts);
    const std::map<int32_t, mpz_class> expectedOther = ReferencePrices(other, counts);

    PriceCompounding compounding;
    // Over 250 rounds the five counts cover separate ranges, 0 to 249 up to 1600 to 1849, all
    // inside the 3000 prices prepared above.
    int32_t bought[5] = {0, 400, 800, 1200, 1600};
    for (int round = 0; round < 250; ++round) {
        for (int32_t& count : bought) {
            ASSERT_EQ(compounding.Compound(base, count), expected.at(count)) << "x" << count;
            ++count;
        }
        ASSERT_EQ(compounding.Compound(other, round), expectedOther.at(round)) << "other x" << round;
    }
}

TEST(PriceCompoundingTest, ANonPositiveCountIsTheBaseWhereverTheCursorsStand) {
    PriceCompounding compounding;
    // Asked again at the end, to show that the calls with -3 and 0 leave later answers intact.
    EXPECT_EQ(compounding.Compound(1000, 2), 1357);
    EXPECT_EQ(compounding.Compound(1000, -3), 1000);
    EXPECT_EQ(compounding.Compound(1000, 0), 1000);
    EXPECT_EQ(compounding.Compound(1000, 2), 1357);
}

}  // namespace
}  // namespace tindrel::testing
