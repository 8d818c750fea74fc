/*
 * Checks that items are identified by uid alone, whatever their class or other data. The same rule
 * is followed through direct comparison, hashed sets of shared pointers and the list helpers.
 * Items of different classes are mixed on purpose, so a comparison by address, class or model
 * would fail.
 */
#include "foundation/items/Item.h"

#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>
#include <vector>

#include "foundation/items/Box.h"
#include "foundation/items/ItemLists.h"
#include "foundation/items/Unit.h"
#include "platform/rx/ReactiveCollection.h"
#include "tests/foundation/items/ItemFixtures.h"

namespace tindrel {
namespace {

using testing::MakeBox;
using testing::MakeUnit;
using testing::Model;

TEST(ItemTest, IdentityIsTheUidWhateverTheClass) {
    auto unit = MakeUnit(7, Model(1));
    auto box = MakeBox(7);
    auto other = MakeUnit(8, Model(1));

    EXPECT_TRUE(unit->Equals(*box));
    EXPECT_TRUE(*box == *unit);
    EXPECT_FALSE(unit->Equals(*other));
    EXPECT_EQ(unit->GetHashCode(), 7);
    EXPECT_EQ(box->GetHashCode(), box->Id.GetHashCode());
}

TEST(ItemTest, SetsOfSharedItemsDeduplicateByUid) {
    // Both functors are needed: by default a set of shared pointers hashes and compares addresses,
    // and would keep the unit and the box with uid 1 as two entries.
    std::unordered_set<std::shared_ptr<const Item>, ItemIdHash, ItemIdEqual> items;
    items.insert(MakeUnit(1, Model(1)));
    items.insert(MakeBox(1));
    items.insert(MakeBox(2));
    EXPECT_EQ(items.size(), 2u);
    // The probe is a new unit with another model, yet it finds the box with uid 2.
    EXPECT_EQ(items.count(MakeUnit(2, Model(9))), 1u);
}

TEST(ItemTest, ListsRemoveAnotherObjectWithTheSameUid) {
    auto first = MakeUnit(1, Model(1));
    auto second = MakeUnit(2, Model(1));
    std::vector<std::shared_ptr<Unit>> units{first, second, MakeUnit(2, Model(1))};

    // The argument serves only as a carrier of the uid. The list holds uids 1, 2, 2 and must keep
    // 1, 2.
    EXPECT_TRUE(RemoveItem(units, *MakeBox(2)));
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0], first);
    EXPECT_EQ(units[1]->Id, Uid(2));  // only the first match goes
    EXPECT_FALSE(RemoveItem(units, *MakeBox(5)));

    rx::ReactiveCollection<std::shared_ptr<Box>> queue{MakeBox(4), MakeBox(5)};
    // No real index is -1, so reading 1 below proves that the removal was announced, with the
    // position the box had.
    int removedAt = -1;
    auto subscription = queue.ObserveRemove().Subscribe([&](const auto& e) { removedAt = e.Index; });
    EXPECT_TRUE(RemoveItem(queue, *MakeUnit(5, Model(1))));
    EXPECT_EQ(removedAt, 1);
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_EQ(IndexOfItem(queue, *MakeBox(4)), 0);
}

}  // namespace
}  // namespace tindrel
