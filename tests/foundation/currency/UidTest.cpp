/*
 * Checks the integer id wrapper: its equality, text form, hash and use as a map key. The value -1
 * stands for "no id" and is equal to any other Uid built from -1.
 */
#include "foundation/currency/Uid.h"

#include <gtest/gtest.h>

#include <unordered_map>

namespace tindrel {
namespace {

TEST(UidTest, EmptyIsMinusOne) {
    EXPECT_TRUE(Uid::Empty == Uid(-1));
    EXPECT_TRUE(Uid::Empty.Equals(Uid(-1)));
    EXPECT_EQ(static_cast<int32_t>(Uid::Empty), -1);
    EXPECT_EQ(Uid::Empty.ToString(), "Uid #-1");
    EXPECT_EQ(Uid(42).ToString(), "Uid #42");
}

TEST(UidTest, EqualityComparesTheValue) {
    EXPECT_TRUE(Uid(3) == Uid(3));
    EXPECT_TRUE(Uid(3) != Uid(4));
    EXPECT_TRUE(Uid(3).Equals(Uid(3)));
    EXPECT_FALSE(Uid(3).Equals(Uid(4)));
}

TEST(UidTest, HashIsTheValueAndKeysMaps) {
    EXPECT_EQ(Uid(123).GetHashCode(), 123);
    EXPECT_EQ(Uid(-7).GetHashCode(), -7);
    // The map names no hasher, so it needs the standard hash for Uid. The entry stored under Empty
    // must be found again through Uid(-1).
    std::unordered_map<Uid, int> byUid{{Uid(1), 10}, {Uid::Empty, 20}};
    byUid[Uid(1)] += 1;
    EXPECT_EQ(byUid.at(Uid(1)), 11);
    EXPECT_EQ(byUid.at(Uid(-1)), 20);
    // The conversion to an integer and back loses nothing.
    EXPECT_EQ(static_cast<int32_t>(Uid(static_cast<int32_t>(Uid(77)))), 77);
}

}  // namespace
}  // namespace tindrel
