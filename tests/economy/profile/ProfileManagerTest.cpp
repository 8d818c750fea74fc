/*
 * Runs a ProfileManager against a real PlayerProfile and reads the results straight from the
 * profile's lists. The manager counts purchases by item id, adds and removes units, finds the
 * highest unit level and empties groups of lists. The profile is passed to most calls explicitly,
 * and the one-argument AddItem falls back to the profile given to the constructor. Working units
 * are held in a second list beside the plain one, so the level and clear tests fill both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/profile/ProfileManager.h"

namespace tindrel {
namespace {

// The uid is the third argument, so two units can share id and level and still be separate
// instances.
std::shared_ptr<Unit> MakeUnit(int32_t id, int32_t level, int32_t uid) {
    auto model = std::make_shared<ItemVo>();
    model->Id = id;
    model->Level = level;
    return std::make_shared<Unit>(Uid(uid), model, false);
}

TEST(ProfileManager, CountBuyedItemIncrementsInPlaceAndReportsAReplace) {
    auto profile = std::make_shared<PlayerProfile>();
    ProfileManager manager(profile);
    manager.CountBuyedItem(*profile, 5);
    manager.CountBuyedItem(*profile, 9);
    manager.CountBuyedItem(*profile, 9);

    std::vector<int> replacedAt;
    // Subscribed only after the first three purchases, so replacedAt holds just the events of the
    // two calls below.
    auto subscription = profile->BoughtItems.ObserveReplace().Subscribe(
        [&](const rx::CollectionReplaceEvent<std::shared_ptr<BoughtItemVo>>& e) { replacedAt.push_back(e.Index); });
    manager.CountBuyedItem(*profile, 9);
    manager.CountBuyedItem(*profile, 7);

    ASSERT_EQ(profile->BoughtItems.Count(), 3);
    EXPECT_EQ(profile->BoughtItems[1]->Id, 9);
    EXPECT_EQ(profile->BoughtItems[1]->Count, 3);
    EXPECT_EQ(profile->BoughtItems[0]->Count, 1);
    EXPECT_EQ(profile->BoughtItems[2]->Id, 7);
    EXPECT_EQ(profile->BoughtItems[2]->Count, 1);
    // Item 9 sits at index 1, and its count going from 2 to 3 is reported as a replace there. Item
    // 7 is new and lands at index 2, and it too reports a replace once it has been added.
    EXPECT_EQ(replacedAt, (std::vector<int>{1, 2}));
}

TEST(ProfileManager, UnitsComeAndGoByInstance) {
    auto profile = std::make_shared<PlayerProfile>();
    ProfileManager manager(profile);
    auto first = MakeUnit(1, 1, 10);
    auto twin = MakeUnit(1, 1, 11);
    manager.AddItem(first);  // the profile rebuild's form, on the project's profile
    manager.BuyItem(*profile, twin);
    EXPECT_EQ(profile->Units, (std::vector<std::shared_ptr<Unit>>{first, twin}));
    EXPECT_EQ(profile->BoughtItems[0]->Count, 1);

    manager.RemoveItem(*profile, twin);
    // Removing a unit that is no longer in the list must leave the first one alone, although its
    // id and level are the same.
    manager.RemoveItem(*profile, twin);  // absent now: nothing happens
    EXPECT_EQ(profile->Units, (std::vector<std::shared_ptr<Unit>>{first}));
}

TEST(ProfileManager, TheHighestLevelCountsTrackUnitsAndIsOneWithoutUnits) {
    auto profile = std::make_shared<PlayerProfile>();
    ProfileManager manager(profile);
    EXPECT_EQ(manager.GetMaxHangarUnitLevel(*profile), 1);
    manager.AddItem(*profile, MakeUnit(3, 3, 1));
    auto runner = MakeUnit(6, 6, 2);
    runner->IsWorking = true;
    manager.AddItem(*profile, runner);
    profile->WorkingUnits.Add(std::make_shared<WorkingUnit>(runner, 0.0f));
    // The plain unit has level 3 and the working one level 6, so the answer must include units
    // that are on the track.
    EXPECT_EQ(manager.GetMaxHangarUnitLevel(*profile), 6);
}

TEST(ProfileManager, TheClearsEmptyOnlyTheirLists) {
    auto profile = std::make_shared<PlayerProfile>();
    ProfileManager manager(profile);
    auto unit = MakeUnit(1, 1, 1);
    manager.AddItem(*profile, unit);
    profile->WorkingUnits.Add(std::make_shared<WorkingUnit>(unit, 0.5f));
    profile->Boxes.push_back(std::make_shared<Box>(Uid(2), 1, BoxType::Simple));
    profile->BoxesQueue.Add(std::make_shared<Box>(Uid(3), 1, BoxType::Simple));
    manager.CountBuyedItem(*profile, 1);

    manager.ClearUnits(*profile);
    EXPECT_TRUE(profile->Units.empty());
    EXPECT_EQ(profile->WorkingUnits.Count(), 0);
    // Clearing units covers the plain and the working list, while the box added above has to
    // survive.
    EXPECT_EQ(profile->Boxes.size(), 1u);

    manager.ClearBoxes(*profile);
    EXPECT_TRUE(profile->Boxes.empty());
    EXPECT_EQ(profile->BoxesQueue.Count(), 0);
    EXPECT_EQ(profile->BoughtItems.Count(), 1);

    manager.ClearBuyedItems(*profile);
    EXPECT_EQ(profile->BoughtItems.Count(), 0);
}

}  // namespace
}  // namespace tindrel
