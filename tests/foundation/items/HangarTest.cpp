/*
 * Checks a slot that holds one item together with the object that acts on it. SetItem fills or
 * replaces both, Use hands the item to that object, and RemoveItem clears both. The busy flag and
 * the saved uid follow these calls. The last test lets the object empty the slot in the middle of
 * its own run.
 */
#include "foundation/items/Hangar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "tests/foundation/items/ItemFixtures.h"

namespace tindrel {
namespace {

using testing::MakeBox;
using testing::MakeUnit;
using testing::Model;

// Keeps the items it is handed, so a test can check both how often Use got through and with which
// item.
class RecordingUsable final : public IUsable {
public:
    explicit RecordingUsable(std::function<void()> during = {}) : _during(std::move(during)) {}
    void Use(const std::shared_ptr<Item>& item) override {
        Used.push_back(item);
        if (_during) _during();
    }
    std::vector<std::shared_ptr<Item>> Used;

private:
    std::function<void()> _during;
};

TEST(HangarTest, OccupancyFollowsSetAndRemove) {
    Hangar hangar;
    EXPECT_FALSE(hangar.IsBusy);
    EXPECT_FALSE(hangar.IsUsed);
    EXPECT_EQ(hangar.GetItem(), nullptr);
    // An empty slot still saves a record, with the empty uid in place of an item's.
    EXPECT_EQ(hangar.Serialize().Uid, Uid::Empty);

    auto box = MakeBox(4);
    hangar.SetItem(box, std::make_shared<RecordingUsable>());
    EXPECT_TRUE(hangar.IsBusy);
    EXPECT_EQ(hangar.GetItem(), box);
    EXPECT_EQ(hangar.Serialize().Uid, Uid(4));

    // Setting again replaces, item and usable together.
    auto unit = MakeUnit(9, Model(1));
    auto usable = std::make_shared<RecordingUsable>();
    hangar.SetItem(unit, usable);
    EXPECT_TRUE(hangar.IsBusy);
    EXPECT_EQ(hangar.GetItem(), unit);
    hangar.Use();
    ASSERT_EQ(usable->Used.size(), 1u);
    EXPECT_EQ(usable->Used[0], unit);

    hangar.RemoveItem();
    EXPECT_FALSE(hangar.IsBusy);
    EXPECT_EQ(hangar.GetItem(), nullptr);
    EXPECT_EQ(hangar.Serialize().Uid, Uid(-1));
    hangar.Use();  // no usable left: nothing happens
    // The test holds its own pointer to the usable, so it can still see that the removed object
    // was not called again.
    EXPECT_EQ(usable->Used.size(), 1u);
    EXPECT_FALSE(hangar.IsUsed);
}

TEST(HangarTest, ConstructedWithAnItemIsBusy) {
    auto box = MakeBox(2);
    Hangar hangar(box, nullptr);
    EXPECT_TRUE(hangar.IsBusy);
    EXPECT_EQ(hangar.GetItem(), box);
    hangar.Use();  // an item without a usable does nothing
}

TEST(HangarTest, AUsableMayEmptyTheSlotWhileItRuns) {
    // Opening a box frees the slot from inside Use; the usable and the item it
    // was handed must outlive that.
    class FreeingUsable final : public IUsable {
    public:
        FreeingUsable(Hangar& hangar, std::shared_ptr<Uid>& seen) : _hangar(hangar), _seen(seen) {}
        void Use(const std::shared_ptr<Item>& item) override {
            // The slot is emptied first on purpose. The item arrives by reference, so if the
            // hangar passed its own stored pointer, that would be cleared before the id is read
            // below. Writing the result also needs this object itself to be still alive.
            _hangar.RemoveItem();
            _seen = std::make_shared<Uid>(item->Id);
        }

    private:
        Hangar& _hangar;
        std::shared_ptr<Uid>& _seen;
    };

    Hangar hangar;
    // Stays null unless Use runs to its end, which tells "not called" from a wrong id.
    std::shared_ptr<Uid> seen;
    // The test keeps no pointer to the box or the usable, so the hangar must hold them through the
    // call.
    hangar.SetItem(MakeBox(3), std::make_shared<FreeingUsable>(hangar, seen));
    hangar.Use();
    EXPECT_FALSE(hangar.IsBusy);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(*seen, Uid(3));
}

}  // namespace
}  // namespace tindrel
