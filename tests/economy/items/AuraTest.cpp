/*
 * Checks how timed auras gain, lose and keep their time, for the speed boost and the income kind.
 * Add sets the starting time, Stack raises it up to the model's maximum, and Refresh counts it
 * down until the aura ends. A saved state turns back into a running aura through the same factory
 * that makes new ones.
 */
#include <gtest/gtest.h>

#include <memory>

#include "economy/items/AuraFactory.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/economy/AuraDatabase.h"

namespace tindrel {
namespace {

// Both kinds with a duration of 10 s and a longest stack of 15 s.
std::shared_ptr<AuraFactory> Factory() {
    auto table = ContentLoader::Read<AuraDatabase>(
        R"({"_array":[{"Type":0,"IsStackable":true,"Duration":10,"Max":15},{"Type":1,"IsStackable":true,"Duration":10,"Max":15}]})");
    return std::make_shared<AuraFactory>(table);
}

TEST(Aura, StackingStopsAtTheLongestTime) {
    struct Case {
        AuraType type;
        float left, stack, expected;
    };
    // Traced: 5 + 20 = 25 is cut to 15; a stack of 0 uses the model's 10, so 2 + 10 = 12; income
    // ignores the 3 and also gets 2 + 10 = 12; 8 + 10 = 18 is cut to 15.
    const Case cases[] = {
        {AuraType::SpeedBoost, 5, 20, 15},  // capped
        {AuraType::SpeedBoost, 2, 0, 12},   // no duration: the model's
        {AuraType::SpeedBoost, 2, 3, 5},
        {AuraType::Income, 2, 3, 12},       // income always stacks its own duration
        {AuraType::Income, 8, 1, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PlayerProfile profile;
        auto aura = Factory()->Create(c.type);
        EXPECT_EQ(aura->Type(), c.type);
        aura->Add(profile, c.left);
        aura->Stack(c.stack);
        EXPECT_FLOAT_EQ(aura->EndTime(), c.expected);
    }
}

TEST(Aura, StaysActiveAtExactlyZeroAndEndsBelowIt) {
    PlayerProfile profile;
    auto aura = Factory()->Create(AuraType::Income);
    aura->Add(profile, 0);  // the model's duration
    EXPECT_FLOAT_EQ(aura->EndTime(), 10);
    // Takes the time to exactly 0, which still counts as active; the next half second brings it to
    // -0.5 and ends it.
    aura->Refresh(10);
    EXPECT_TRUE(aura->IsActive());
    aura->Refresh(0.5f);
    EXPECT_FALSE(aura->IsActive());
}

TEST(Aura, ASavedAuraComesBackActiveWithItsTimeLeft) {
    auto factory = Factory();
    PlayerProfile profile;
    auto aura = factory->Create(AuraType::SpeedBoost);
    aura->Add(profile, 7);
    auto restored = factory->Create(aura->Serialize());
    EXPECT_EQ(restored->Type(), AuraType::SpeedBoost);
    EXPECT_TRUE(restored->IsActive());
    EXPECT_FLOAT_EQ(restored->EndTime(), 7);
    // A clone takes over the model with its maximum but not the running state.
    EXPECT_FALSE(restored->Clone()->IsActive());
    EXPECT_FLOAT_EQ(restored->Clone()->Model.Max, 15);
}

TEST(Aura, RemovingASpeedBoostTellsEveryUnitAgain) {
    PlayerProfile profile;
    auto model = std::make_shared<ItemVo>();
    auto unit = std::make_shared<Unit>(Uid(1), model, false);
    profile.Units.push_back(unit);
    int told = 0;
    auto subscription = unit->IsBoosted.Subscribe([&](const bool&) { ++told; });
    // Drops any call made while subscribing, so that the count covers the removal alone.
    told = 0;
    // This aura was never added; Remove still goes through the units of the profile it is given.
    // The income aura below leaves them alone.
    Factory()->Create(AuraType::SpeedBoost)->Remove(profile);
    EXPECT_EQ(told, 1) << "forced, though the value was already false";
    Factory()->Create(AuraType::Income)->Remove(profile);
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace tindrel
