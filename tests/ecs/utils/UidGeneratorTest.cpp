/*
 * Checks how entity ids are handed out: a counter moves forward, skips ids that are issued or
 * reserved, and wraps to 0 before the largest 32-bit value. State objects are tested on their own;
 * the shared generator is tested last.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "ecs/utils/UidGenerator.h"
#include "ecs/utils/UidGeneratorState.h"

namespace tindrel {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(UidGeneratorStateTest, SkipsEveryIdIssuedOrReserved) {
    UidGeneratorState state;
    state.Reserve(Uid(0));
    EXPECT_EQ(state.Next(), Uid(1));

    state.Reserve(Uid(2));
    state.Reserve(Uid(3));
    state.Reserve(Uid(3));  // twice is fine
    EXPECT_EQ(state.Next(), Uid(4));
    EXPECT_TRUE(state.IsTaken(Uid(4)));
}

TEST(UidGeneratorStateTest, TheCounterWrapsBeforeTheLargestValueAndStillSkipsTakenIds) {
    UidGeneratorState state(kMax - 2);
    state.Reserve(Uid(0));
    // The counter passes the two highest usable values, wraps to 0, finds it reserved and moves on
    // to 1.
    std::vector<Uid> issued{state.Next(), state.Next(), state.Next()};
    EXPECT_EQ(issued, (std::vector<Uid>{Uid(kMax - 2), Uid(kMax - 1), Uid(1)}));  // never 2147483647, 0 is reserved
}

TEST(UidGeneratorStateTest, NextUidCountsWithoutTakingIds) {
    UidGeneratorState state(kMax - 1);
    // NextUid returns the bare counter and marks nothing as taken, unlike Next.
    EXPECT_EQ(state.NextUid(), kMax - 1);
    EXPECT_EQ(state.NextUid(), 0);
    EXPECT_FALSE(state.IsTaken(Uid(0)));
}

TEST(UidGeneratorStateTest, ARemovedIdCanBeIssuedAgainAfterTheWrap) {
    UidGeneratorState state(kMax - 1);
    EXPECT_EQ(state.Next(), Uid(kMax - 1));
    state.Reserve(Uid(0));
    // The counter already stands at 0 after the wrap, so only the removal lets the next call
    // return it.
    state.Remove(Uid(0));
    EXPECT_EQ(state.Next(), Uid(0));
}

TEST(UidGeneratorTest, TheRunWideGeneratorHonoursReservations) {
    // Expected ids are relative to this one, because the generator is shared by the whole run and
    // may have been used before.
    const Uid first = UidGenerator::Next();
    UidGenerator::Reserve(Uid(static_cast<int32_t>(first) + 1));
    EXPECT_EQ(UidGenerator::Next(), Uid(static_cast<int32_t>(first) + 2));
}

}  // namespace
}  // namespace tindrel
