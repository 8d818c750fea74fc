/*
 * Checks what a reset wipes, what a clone carries over, and when the remote profile has data. Most
 * profile tests fill a profile completely, call ResetPlayerProfile or Clone, and then inspect the
 * members. A reset empties the game's collections and counters but leaves the account's own fields
 * alone. A clone takes units, working units and currencies, making new unit objects and pointing
 * its working units at them. The remote profile has data from Initialize until Clear.
 */
#include "foundation/profile/PlayerProfile.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/profile/RemoteProfile.h"
#include "tests/foundation/items/ItemFixtures.h"
#include "tests/foundation/numbers/NumberPrinters.h"

namespace tindrel {
namespace {

using testing::D;
using testing::MakeBox;
using testing::MakeUnit;
using testing::Model;

// A profile with something in every collection and every field.
void Fill(PlayerProfile& profile) {
    auto model = Model(1);
    // This one unit goes into Units, WorkingUnits and Hangars. The clone tests rely on that
    // sharing to check that the clone's working unit points to the clone's own list entry.
    auto unit = MakeUnit(1, model, true);
    profile.Units = {unit, MakeUnit(2, model)};
    profile.Boxes = {MakeBox(3)};
    profile.BoxesQueue.Add(MakeBox(4));
    profile.WorkingUnits.Add(std::make_shared<WorkingUnit>(unit, 0.5f));
    profile.Currencies = {Currency(ECurrencyType::Soft, 10), Currency(ECurrencyType::Hard, 2)};
    profile.BoughtItems.Add(std::make_shared<BoughtItemVo>(1, 3));
    profile.Hangars = {std::make_shared<Hangar>(unit, nullptr)};
    profile.Coaches = {Serialization::Models::CardState(1, 100, 5, true, ECardActivity::Active)};
    profile.Lootboxes = {Serialization::Models::LootboxState(2, 3, 4000)};
    profile.Experience = 77;
    profile.Level = 12;
    profile.MaxUnitLevel = 9;
    profile.BoughtPlaces = 2;
    // The value has 24 digits, more than a 64-bit integer can hold, so it is built from a string.
    profile.TotalEarningSoftCurrency = mpz_class("123456789012345678901234");
    profile.Nick = "whiskers";
    profile.Email = "cat@example.org";
    profile.IsMailConfirmed = true;
    profile.IsMembershipSubscriptionPurchaseAvailable = true;
    profile.ChangeNickNamePrice = 50;
    profile.ReferralCode = 321;
    profile.ReferralLink = "https://example.org/r/321";
}

TEST(PlayerProfileTest, ANewProfileIsEmptyAtLevelZero) {
    PlayerProfile profile;
    // A new profile starts at level 0, whereas a reset one starts at level 1, so the two states
    // are not interchangeable.
    EXPECT_EQ(profile.Level, 0);
    EXPECT_EQ(profile.MaxUnitLevel, 0);
    EXPECT_TRUE(profile.Units.empty());
    EXPECT_TRUE(profile.WorkingUnits.Empty());
    EXPECT_EQ(profile.TotalEarningSoftCurrency, 0);
    EXPECT_TRUE(profile.Nick.empty());
}

TEST(PlayerProfileTest, ResetClearsTheGameAndKeepsTheAccount) {
    PlayerProfile profile;
    Fill(profile);
    profile.ResetPlayerProfile();

    EXPECT_TRUE(profile.Units.empty());
    EXPECT_TRUE(profile.Boxes.empty());
    EXPECT_TRUE(profile.BoxesQueue.Empty());
    EXPECT_TRUE(profile.WorkingUnits.Empty());
    EXPECT_TRUE(profile.Currencies.empty());
    EXPECT_TRUE(profile.BoughtItems.Empty());
    EXPECT_TRUE(profile.Hangars.empty());
    EXPECT_TRUE(profile.Coaches.empty());
    EXPECT_TRUE(profile.Lootboxes.empty());
    EXPECT_EQ(profile.Experience, 0);
    // Level and MaxUnitLevel go back to 1 here, not to the 0 of a newly made profile, while the
    // other counters return to 0.
    EXPECT_EQ(profile.Level, 1);
    EXPECT_EQ(profile.MaxUnitLevel, 1);
    EXPECT_EQ(profile.BoughtPlaces, 0);
    EXPECT_EQ(profile.TotalEarningSoftCurrency, 0);
    // The referral code and link are wiped together with the game, unlike the nick, the mail and
    // the fields checked below.
    EXPECT_EQ(profile.ReferralCode, 0);
    EXPECT_EQ(profile.ReferralLink, "");

    EXPECT_EQ(profile.Nick, "whiskers");
    EXPECT_EQ(profile.Email, "cat@example.org");
    EXPECT_TRUE(profile.IsMailConfirmed);
    EXPECT_TRUE(profile.IsMembershipSubscriptionPurchaseAvailable);
    EXPECT_EQ(profile.ChangeNickNamePrice, 50);
}

TEST(PlayerProfileTest, ResetClearsInPlaceAndReportsTheObservableOnes) {
    PlayerProfile profile;
    Fill(profile);
    auto& units = profile.Units;
    int resets = 0;
    // The three subscriptions share one counter, so 3 means one report from each collection. The
    // counter is captured by reference and declared before the handles, so it outlives them.
    auto queue = profile.BoxesQueue.ObserveReset().Subscribe([&](const auto&) { ++resets; });
    auto working = profile.WorkingUnits.ObserveReset().Subscribe([&](const auto&) { ++resets; });
    auto bought = profile.BoughtItems.ObserveReset().Subscribe([&](const auto&) { ++resets; });

    profile.ResetPlayerProfile();
    EXPECT_TRUE(units.empty());
    EXPECT_EQ(resets, 3);
}

TEST(PlayerProfileTest, CloneCopiesUnitsWorkingUnitsAndCurrenciesOnly) {
    PlayerProfile source;
    Fill(source);
    const auto clone = source.Clone();

    // The counts are asserted, not just expected, because the lines after them index into the
    // collections and must not run on a shorter one.
    ASSERT_EQ(clone->Units.size(), 2u);
    for (size_t i = 0; i < source.Units.size(); ++i) {
        SCOPED_TRACE(i);
        // Each copy must be a different object from its source while its Id, Model and boost
        // compare equal.
        EXPECT_NE(clone->Units[i], source.Units[i]);
        EXPECT_EQ(clone->Units[i]->Id, source.Units[i]->Id);
        EXPECT_EQ(clone->Units[i]->Model, source.Units[i]->Model);
        EXPECT_EQ(clone->Units[i]->IsBoosted.Value(), source.Units[i]->IsBoosted.Value());
    }
    ASSERT_EQ(clone->WorkingUnits.Count(), 1);
    EXPECT_FLOAT_EQ(clone->WorkingUnits[0]->Progress, 0.5f);
    ASSERT_EQ(clone->Currencies.size(), 2u);
    EXPECT_EQ(clone->Currencies[1], Currency(ECurrencyType::Hard, 2));

    // From here on the source was filled but the clone must look like a new profile. Level, for
    // example, is 12 in the source and 0 in the clone.
    EXPECT_TRUE(clone->Boxes.empty());
    EXPECT_TRUE(clone->BoxesQueue.Empty());
    EXPECT_TRUE(clone->BoughtItems.Empty());
    EXPECT_TRUE(clone->Hangars.empty());
    EXPECT_TRUE(clone->Coaches.empty());
    EXPECT_EQ(clone->Level, 0);
    EXPECT_EQ(clone->TotalEarningSoftCurrency, 0);
    EXPECT_EQ(clone->Nick, "");
}

TEST(PlayerProfileTest, CloneWorkingUnitsStandOnTheClonedUnits) {
    PlayerProfile source;
    Fill(source);
    const auto clone = source.Clone();

    const auto& cloned = clone->WorkingUnits[0]->Unit;
    // These are pointer comparisons. In the source the working unit is Units[0] itself, and the
    // clone must keep that link among its own objects, or a change to the listed unit would not
    // reach the working one.
    EXPECT_EQ(cloned, clone->Units[0]);
    EXPECT_NE(cloned, source.Units[0]);
}

TEST(PlayerProfileTest, CloneIsIndependentOfTheSource) {
    PlayerProfile source;
    Fill(source);
    const auto clone = source.Clone();

    // Bonuses on the source's units, its track and its wallet stay there.
    source.Units[0]->Parameters.Speed->SetAmount(D("99"));
    source.Units[0]->IsBoosted.SetValue(false);
    source.Units[0]->IsWorking = true;
    // The edit is made through the source's own working unit, so a WorkingUnit object shared with
    // the clone would show 0.9 there instead of 0.5.
    source.WorkingUnits[0]->Progress = 0.9f;
    source.Currencies[0] = Currency(ECurrencyType::Soft, 0);
    // The reset comes last because the edits above index into the collections that it empties. It
    // also shows that the clone does not share its containers with the source.
    source.ResetPlayerProfile();

    // The clone still has the speed of 2 it was copied with, not the 99 set on the source
    // afterwards.
    EXPECT_EQ(clone->Units[0]->Parameters.Speed->Value(), D("2"));
    EXPECT_TRUE(clone->WorkingUnits[0]->Unit->IsBoosted.Value());
    EXPECT_FALSE(clone->WorkingUnits[0]->Unit->IsWorking);
    EXPECT_FLOAT_EQ(clone->WorkingUnits[0]->Progress, 0.5f);
    EXPECT_EQ(clone->Currencies[0], Currency(ECurrencyType::Soft, 10));
    EXPECT_EQ(clone->Units.size(), 2u);
}

TEST(PlayerProfileTest, CloneKeepsAWorkingUnitMissingFromTheUnitList) {
    PlayerProfile source;
    // Unit 5 is working but is not in Units, so there is no copied list entry for the clone's
    // working unit to point to. The clone has to copy the unit itself and must not leave the
    // pointer null.
    source.WorkingUnits.Add(std::make_shared<WorkingUnit>(MakeUnit(5, Model(1), true), 0.25f));
    const auto clone = source.Clone();

    ASSERT_EQ(clone->WorkingUnits.Count(), 1);
    const auto& unit = clone->WorkingUnits[0]->Unit;
    ASSERT_NE(unit, nullptr);
    EXPECT_NE(unit, source.WorkingUnits[0]->Unit);
    EXPECT_EQ(unit->Id, Uid(5));
    EXPECT_TRUE(unit->IsBoosted.Value());
}

TEST(RemoteProfileTest, DataExistsOnlyBetweenInitializeAndClear) {
    RemoteProfile remote;
    // Data gives null before the first Initialize and again after Clear, so callers must check for
    // it or know which state they are in.
    EXPECT_EQ(remote.Data(), nullptr);

    remote.Initialize();
    ASSERT_NE(remote.Data(), nullptr);
    // These two changes make a second Initialize that kept the old data visible: the nick and the
    // bonus list must both be empty afterwards.
    remote.Data()->Nick = "whiskers";
    remote.Data()->ActiveBonuses.push_back(GameBonusVo{3, 1});

    remote.Initialize();  // starts over with empty data
    ASSERT_NE(remote.Data(), nullptr);
    EXPECT_EQ(remote.Data()->Nick, "");
    EXPECT_TRUE(remote.Data()->ActiveBonuses.empty());
    EXPECT_EQ(remote.Data()->StatusId, 0);

    remote.Clear();
    EXPECT_EQ(remote.Data(), nullptr);
}

}  // namespace
}  // namespace tindrel
