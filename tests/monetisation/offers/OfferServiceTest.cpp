/*
 * Runs OfferService through an offer's whole life, with the store, backend, windows and clock
 * replaced by a rig. PaymentReady builds the list from the backend's keys, and active offers then
 * appear in the shop, sidebar or hangar views. An offer leaves the list after a purchase signal or
 * a successful refusal reply; a countdown that runs out sends such a refusal itself. Conditions,
 * dependencies and cooldowns decide when an offer is shown. Restarts are played by building a
 * second rig on the same stored preferences with a later clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalOffersInitialized.h"
#include "foundation/signals/SignalPurchaseOfferSuccess.h"
#include "foundation/signals/SignalRefuseOffer.h"
#include "foundation/signals/SignalShowOffer.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/storage/StoredKeys.h"
#include "tests/monetisation/offers/OffersRig.h"
#include "tests/support/core/LogCapture.h"
#include "tests/support/di/RecordingSignalLog.h"

namespace tindrel::testing {
namespace {

using Keys = std::vector<std::string>;

// Stands in for the backend's answer to a refusal. The reply names no offer, so the service has to
// match replies to its requests by their order.
void RefusalReply(OffersRig& rig, ValtorApiErrorCode code = ValtorApiErrorCode::Success) {
    rig.Bus->Fire(SignalRefuseOffer(code, RefuseOfferReply{}));
}

TEST(OfferServiceTest, TheListIsBuiltInTheBackendsOrderOnceTheStoreIsReady) {
    OffersRig rig({MakeOffer("a"), MakeOffer("b"), MakeOffer("c")}, {"c", "a"});
    RecordingSignalLog log(*rig.Bus);
    log.Record<SignalOffersInitialized>("initialized");
    // Building the rig alone lists nothing; the keys are used once the store reports ready.
    EXPECT_EQ(rig.Listed(), Keys{});
    rig.PaymentReady();
    EXPECT_EQ(rig.Listed(), (Keys{"c", "a"}));
    EXPECT_EQ(log.Lines, Keys{"initialized"});
    // Offers without conditions are active at once, in list order.
    EXPECT_EQ(KeysOf(rig.Shop->Shown), (Keys{"c", "a"}));
    EXPECT_EQ(KeysOf(rig.Sidebar->Shown), (Keys{"c", "a"}));
    // The store's second start builds nothing again.
    rig.PaymentReady();
    EXPECT_EQ(rig.Listed(), (Keys{"c", "a"}));
}

TEST(OfferServiceTest, AnEmptyKeyListIsAnEmptyList) {
    OffersRig rig({MakeOffer("a")}, {});
    RecordingSignalLog log(*rig.Bus);
    log.Record<SignalOffersInitialized>("initialized");
    rig.PaymentReady();
    EXPECT_EQ(rig.Listed(), Keys{});
    // Listeners still get the signal when there is nothing to offer, so they need not wait for a
    // first item.
    EXPECT_EQ(log.Lines, Keys{"initialized"});
}

TEST(OfferServiceTest, BuyingGoesToTheStoreByProductIdAndAnEmptyKeyOnlyLogs) {
    LogCapture logs;
    OffersRig rig({MakeOffer("a")}, {"a"});
    rig.PaymentReady();
    rig.Service->BuyProduct("a");
    rig.Service->BuyProduct("");
    // One entry shows that the empty key never reached the store. The offer key "a" is translated
    // to its product id "store.a" on the way.
    EXPECT_EQ(rig.Store->Bought, Keys{"store.a"});
    EXPECT_TRUE(logs.Has("[OfferService] BuyProduct: product key is empty"));
    EXPECT_EQ(rig.Service->GetOfferMetadata("a").LocalizedTitle, "store.a");
    EXPECT_EQ(rig.Service->GetAvailableOffer("a")->Offer.Key, "a");
    EXPECT_EQ(rig.Service->GetAvailableOffer("zz"), nullptr);
}

TEST(OfferServiceTest, APurchaseRemovesTheOfferAndClosesOnlyAFocusedOfferWindow) {
    struct Case {
        std::string Focused;
        Keys Backs;
    };
    for (const Case& test : {Case{"OfferWindow", {"back"}}, Case{"InappWindow", {}}}) {
        OffersRig rig({MakeOffer("a"), MakeOffer("b")}, {"a", "b"});
        RecordingSignalLog log(*rig.Bus);
        log.Record<SignalWindowBack>("back");
        rig.PaymentReady();
        // The focused window is set before the purchase signal because the service decides while
        // handling it whether to send a back signal. With another window in focus, the offer still
        // leaves the list and both views.
        rig.Window->Name = test.Focused;
        rig.Bus->Fire(SignalPurchaseOfferSuccess("a"));
        EXPECT_EQ(rig.Listed(), Keys{"b"}) << test.Focused;
        EXPECT_EQ(rig.Shop->Removed, Keys{"a"}) << test.Focused;
        EXPECT_EQ(rig.Sidebar->Removed, Keys{"a"}) << test.Focused;
        EXPECT_EQ(log.Lines, test.Backs) << test.Focused;
    }
}

TEST(OfferServiceTest, APurchaseOfAnUnlistedOfferOnlyLogsAfterItsCredit) {
    LogCapture logs;
    OffersRig rig({MakeOffer("a")}, {"a"});
    rig.PaymentReady();
    // The offer may already have left the list when its purchase is confirmed. The listed offer
    // must stay untouched, and the missing one is only logged.
    EXPECT_NO_THROW(rig.Bus->Fire(SignalPurchaseOfferSuccess("gone")));
    EXPECT_EQ(rig.Listed(), Keys{"a"});
    EXPECT_TRUE(logs.Has("[OfferService] GetOffer: offer with key: gone not found"));
}

TEST(OfferServiceTest, EveryPendingRefusalIsAnsweredInTurn) {
    LogCapture logs;
    OffersRig rig({MakeOffer("a", EOfferType::OneTime), MakeOffer("b", EOfferType::OneTime), MakeOffer("c")},
                  {"a", "b", "c"});
    rig.PaymentReady();
    rig.Service->RefuseOffer("a");
    rig.Service->RefuseOffer("b");
    // Both requests go out at once, without waiting for the first reply, and neither offer has
    // left the list yet.
    EXPECT_EQ(rig.Api->RefusedOffers, (Keys{"a", "b"}));
    // The first reply belongs to "a", the oldest open request, and the second to "b".
    RefusalReply(rig);
    EXPECT_EQ(rig.Listed(), (Keys{"b", "c"}));
    RefusalReply(rig);
    EXPECT_EQ(rig.Listed(), Keys{"c"});
    // A reply with nothing pending only logs.
    RefusalReply(rig);
    EXPECT_EQ(rig.Listed(), Keys{"c"});
    EXPECT_TRUE(logs.Has("[OfferService] _refuseOffer null of empty"));
}

TEST(OfferServiceTest, AFailedRefusalKeepsItsOfferAndTheNextReplyAnswersTheNextRefusal) {
    LogCapture logs;
    OffersRig rig({MakeOffer("a", EOfferType::OneTime), MakeOffer("b", EOfferType::OneTime)}, {"a", "b"});
    rig.PaymentReady();
    rig.Service->RefuseOffer("a");
    rig.Service->RefuseOffer("b");
    // The error uses up the pending entry for "a" although the offer stays listed. If it stayed
    // pending, the success that follows would remove "a" instead of "b".
    RefusalReply(rig, ValtorApiErrorCode::OfferKeyNotExists);
    EXPECT_EQ(rig.Listed(), (Keys{"a", "b"}));
    EXPECT_TRUE(logs.Has("[OfferService] OnRefuseOffers error: " + ValtorApiErrorCode::OfferKeyNotExists.ToString()));
    RefusalReply(rig);
    EXPECT_EQ(rig.Listed(), Keys{"a"});
    EXPECT_EQ(rig.Shop->Removed, Keys{"b"});
}

// The backend keeps what it confirmed refused out of its next list; the next
// game start shows exactly that list, whatever was stored for the offer before.
TEST(OfferServiceTest, AOneTimeOfferRefusedStaysGoneAfterARestart) {
    OfferSettingsVo once = MakeOffer("once", EOfferType::OneTime);
    once.Conditions.IsShownOnGameStart = true;
    const auto prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    // Plays the backend's memory between the two starts: keys refused in the first session are
    // erased before the second rig gets the list.
    Keys backendList = {"once", "other"};
    {
        OffersRig rig({once, MakeOffer("other")}, backendList, prefs);
        rig.PaymentReady();
        EXPECT_EQ(rig.PopUps->Queued, Keys{"OfferWindow"});
        rig.Service->RefuseOffer("once");
        RefusalReply(rig);
        EXPECT_EQ(rig.Listed(), Keys{"other"});
        for (const std::string& refused : rig.Api->RefusedOffers) std::erase(backendList, refused);
    }
    OffersRig restarted({once, MakeOffer("other")}, backendList, prefs, 999999);
    restarted.PaymentReady();
    EXPECT_EQ(restarted.Listed(), Keys{"other"});
    EXPECT_EQ(KeysOf(restarted.Shop->Shown), Keys{"other"});
    // The offer asks to be shown at game start and enough time has passed, yet no window is queued
    // because it is no longer in the backend's list.
    EXPECT_EQ(restarted.PopUps->Queued, Keys{});
}

TEST(OfferServiceTest, ATemporaryOfferKeepsItsExpiryAcrossARestart) {
    const auto prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    {
        // Started at 1000 with a lifetime of 3600, so the stored expiry is 1000 + 3600 = 4600.
        OffersRig rig({MakeOffer("t", EOfferType::Temporary, 3600)}, {"t"}, prefs, 1000);
        rig.PaymentReady();
        const OfferLeftTimeVo times = rig.Stored(StoredKeys::OfferExpirationTime);
        const OfferTimeVo* stored = times.GetOfferTime("t");
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->ExpirationTime, 4600);
        EXPECT_EQ(rig.ShopTimeLeft("t"), 3600);
        rig.Second();
        EXPECT_EQ(rig.ShopTimeLeft("t"), 3599);
    }
    OffersRig restarted({MakeOffer("t", EOfferType::Temporary, 3600)}, {"t"}, prefs, 2000);
    restarted.PaymentReady();
    // The stored expiry wins over a fresh lifetime: 4600 - 2000 = 2600 seconds are left, not 3600.
    // The single record checked below shows that the restart adds no second entry.
    EXPECT_EQ(restarted.ShopTimeLeft("t"), 2600);
    EXPECT_EQ(restarted.Service->GetAvailableOffer("t")->ExpireAt, 4600);
    EXPECT_EQ(restarted.Stored(StoredKeys::OfferExpirationTime).OfferTimes.size(), 1u);
}

TEST(OfferServiceTest, OffersWithoutALifetimeHearNoTimeLeft) {
    OffersRig rig({MakeOffer("c", EOfferType::Constant, 60), MakeOffer("o", EOfferType::OneTime, 60)}, {"c", "o"});
    rig.PaymentReady();
    // Twice the duration of 60 given to both offers, so a countdown started by mistake would have
    // run out and sent a refusal.
    for (int i = 0; i < 120; ++i) rig.Second();
    EXPECT_EQ(rig.ShopTimeLeft("c"), -1);
    EXPECT_EQ(rig.ShopTimeLeft("o"), -1);
    EXPECT_EQ(rig.Api->RefusedOffers, Keys{});
    EXPECT_FALSE(rig.Data->Has(StoredKeys::OfferExpirationTime));
}

TEST(OfferServiceTest, AnOfferWhoseStoredExpiryHasComeIsRefusedAtOnceAndNeverShown) {
    const auto prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    {
        OffersRig first({MakeOffer("t", EOfferType::Temporary, 3600)}, {"t"}, prefs, 1000);
        first.PaymentReady();
    }
    // Exactly at the expiry: 0 seconds left counts as expired.
    OffersRig rig({MakeOffer("t", EOfferType::Temporary, 3600)}, {"t"}, prefs, 4600);
    rig.PaymentReady();
    EXPECT_EQ(rig.Api->RefusedOffers, Keys{"t"});
    EXPECT_EQ(rig.Shop->Shown.size(), 0u);
    // The offer is still listed, since no reply has come yet, but it was not activated and so
    // reached no shop view.
    EXPECT_FALSE(rig.Service->GetAvailableOffer("t")->IsActive);
    // The record goes with the refusal, whatever the reply.
    EXPECT_EQ(rig.Stored(StoredKeys::OfferExpirationTime).GetOfferTime("t"), nullptr);
}

TEST(OfferServiceTest, ACountdownReachingZeroRefusesOnceAndTheReplyRemovesTheViews) {
    OffersRig rig({MakeOffer("t", EOfferType::Temporary, 3)}, {"t"});
    rig.PaymentReady();
    rig.Second();
    rig.Second();
    // Two of the three seconds have passed, so one is left and nothing is sent.
    EXPECT_EQ(rig.Api->RefusedOffers, Keys{});
    rig.Second();
    // One tick past zero. The refusal went out on the third tick, and this one must not send
    // another while the reply is pending.
    rig.Second();
    EXPECT_EQ(rig.Api->RefusedOffers, Keys{"t"});
    EXPECT_EQ(rig.Stored(StoredKeys::OfferExpirationTime).GetOfferTime("t"), nullptr);
    RefusalReply(rig);
    EXPECT_EQ(rig.Listed(), Keys{});
    EXPECT_EQ(rig.Shop->Removed, Keys{"t"});
    EXPECT_EQ(rig.Sidebar->Removed, Keys{"t"});
}

TEST(OfferServiceTest, TheGameStartPopUpShowsAtMostOncePerCooldown) {
    struct Case {
        int64_t Cooldown;
        std::vector<int64_t> Starts;
        std::vector<size_t> PopUps;  // queued at each start
    };
    // With a cooldown of 86400, the start at 4600 comes 3600 seconds after the pop-up and stays
    // quiet, while 90000 comes 89000 seconds after it and shows again. Counted from the quiet
    // start it would be just 85400, so the cooldown runs from the last pop-up, not the last start.
    // A cooldown of 0 never holds a pop-up back.
    for (const Case& test : {Case{86400, {1000, 4600, 90000}, {1, 0, 1}}, Case{0, {1000, 1001, 1002}, {1, 1, 1}}}) {
        // Shared by the starts of one case, so the time of the last pop-up carries over, but
        // created anew for each case.
        const auto prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
        for (size_t i = 0; i < test.Starts.size(); ++i) {
            OfferSettingsVo offer = MakeOffer("s");
            offer.Conditions.IsShownOnGameStart = true;
            offer.Conditions.AppearanceCooldown = test.Cooldown;
            OffersRig rig({offer}, {"s"}, prefs, test.Starts[i]);
            rig.PaymentReady();
            EXPECT_EQ(rig.PopUps->Queued.size(), test.PopUps[i]) << test.Cooldown << " start " << i;
            if (!rig.PopUps->Queued.empty()) {
                EXPECT_EQ(rig.PopUps->Queued.front(), "OfferWindow");
                RecordingSignalLog log(*rig.Bus);
                log.Record<SignalShowOffer>("show", [](const SignalShowOffer& s) { return s.Offer.Key; });
                // The queued window carries a signal to fire when it opens. Firing it by hand
                // shows that it names the right offer.
                rig.PopUps->Data.front().FireOn(*rig.Bus);
                EXPECT_EQ(log.Lines, Keys{"show(s)"});
            }
        }
    }
}

TEST(OfferServiceTest, ReachedConditionsActivateAnOfferDuringPlayAndQueueItsWindowWhenAsked) {
    OfferSettingsVo asks = MakeOffer("asks");
    asks.Conditions.FirstAppearanceConditions = {Condition(EOfferAppearanceCondition::ProfileLevel, "3")};
    asks.Conditions.IsShownOnConditionsAchieved = true;
    OfferSettingsVo quiet = MakeOffer("quiet");
    // Both conditions must hold: level 3 alone activates "asks" but not this offer.
    quiet.Conditions.FirstAppearanceConditions = {Condition(EOfferAppearanceCondition::ProfileLevel, "3"),
                                                  Condition(EOfferAppearanceCondition::CatLevel, "5")};
    OffersRig rig({asks, quiet}, {"asks", "quiet"});
    rig.Profile->Level = 2;
    rig.PaymentReady();
    EXPECT_EQ(KeysOf(rig.Shop->Shown), Keys{});
    // Set before the signal, because the check that the signal triggers reads the profile at that
    // moment.
    rig.Profile->Level = 3;
    rig.Bus->Fire(SignalLevelUp{});
    EXPECT_EQ(KeysOf(rig.Shop->Shown), Keys{"asks"});
    EXPECT_EQ(rig.PopUps->Queued, Keys{"OfferWindow"});
    rig.Profile->MaxUnitLevel = 5;
    rig.Bus->Fire(SignalLevelUp{});
    EXPECT_EQ(KeysOf(rig.Shop->Shown), (Keys{"asks", "quiet"}));
    // Still one window: "quiet" became active without asking for one, and the second level-up does
    // not queue "asks" again.
    EXPECT_EQ(rig.PopUps->Queued.size(), 1u);
}

TEST(OfferServiceTest, ALocationConditionIsCheckedWhenTheLocationChanges) {
    OfferSettingsVo offer = MakeOffer("far");
    offer.Conditions.FirstAppearanceConditions = {Condition(EOfferAppearanceCondition::LocationLevel, "2")};
    OffersRig rig({offer}, {"far"});
    rig.PaymentReady();
    EXPECT_EQ(KeysOf(rig.Shop->Shown), Keys{});
    // No level-up is fired here; the change of location has to trigger the check by itself.
    rig.Location->SetLevel(2);
    EXPECT_EQ(KeysOf(rig.Shop->Shown), Keys{"far"});
}

TEST(OfferServiceTest, AnUnreadableConditionHidesJustThatOffer) {
    LogCapture logs;
    OfferSettingsVo faulty = MakeOffer("faulty");
    faulty.Conditions.FirstAppearanceConditions = {Condition(EOfferAppearanceCondition::ProfileLevel, "three")};
    OfferSettingsVo unserved = MakeOffer("unserved");
    unserved.Conditions.FirstAppearanceConditions = {Condition(EOfferAppearanceCondition::ExactStatus, "1")};
    OffersRig rig({faulty, unserved, MakeOffer("fine")}, {"faulty", "unserved", "fine"});
    rig.PaymentReady();
    // A later check must not bring the two failed offers back or disturb the one that works.
    rig.Bus->Fire(SignalLevelUp{});
    EXPECT_EQ(KeysOf(rig.Shop->Shown), Keys{"fine"});
    EXPECT_TRUE(logs.Has("[OfferCollectionListener] Offer faulty is not shown"));
    EXPECT_TRUE(logs.Has("[OfferCollectionListener] Offer unserved is not shown"));
}

// Turns off the shop and sidebar places, so the offer can show up just in the hangar, and marks it
// as dependent on another offer.
OfferSettingsVo HangarOffer(int64_t duration) {
    OfferSettingsVo offer = MakeOffer("hangar", EOfferType::Temporary, duration);
    offer.ShopSettings.IsShopItem = false;
    offer.SidebarSettings.IsSidebarButton = false;
    offer.IsDependent = true;
    return offer;
}

TEST(OfferServiceTest, ADependentOfferWaitsUntilItsDependencyLeavesTheList) {
    struct Case {
        std::string Name;
        bool DependencyActive;
    };
    // In the second case the starter needs level 99 and is never active, yet it still blocks the
    // hangar offer. What counts is whether the dependency is in the list, not whether it is shown.
    for (const Case& test : {Case{"active", true}, Case{"never shown", false}}) {
        OfferSettingsVo starter = MakeOffer("starter", EOfferType::OneTime);
        if (!test.DependencyActive) {
            starter.Conditions.FirstAppearanceConditions = {Condition(EOfferAppearanceCondition::ProfileLevel, "99")};
        }
        OffersRig rig({starter, HangarOffer(600)}, {"starter", "hangar"}, nullptr, 1000,
                      {DependentOffersVo{"hangar", "starter", EDependentOfferType::HangarSlot}});
        rig.PaymentReady();
        EXPECT_EQ(KeysOf(rig.Hangar->Shown), Keys{}) << test.Name;
        // Lets one second pass while the hangar offer is still waiting.
        rig.Second();
        rig.Service->RefuseOffer("starter");
        RefusalReply(rig);
        ASSERT_EQ(KeysOf(rig.Hangar->Shown), Keys{"hangar"}) << test.Name;
        // The lifetime began when the list was built, not when the offer appeared, so the second
        // spent waiting is gone: 600 - 1 = 599.
        EXPECT_EQ(*rig.Hangar->Shown.front().TimeLeft, 599) << test.Name;
        rig.Bus->Fire(SignalPurchaseOfferSuccess("hangar"));
        EXPECT_EQ(rig.Hangar->Removed, Keys{"hangar"}) << test.Name;
    }
}

TEST(OfferServiceTest, ADependentOfferWhoseDependencyIsNotListedShowsAtOnce) {
    // The starter has settings but its key is not in the backend's list, so there is nothing to
    // wait for and the full 600 seconds are left.
    OffersRig rig({MakeOffer("starter"), HangarOffer(600)}, {"hangar"}, nullptr, 1000,
                  {DependentOffersVo{"hangar", "starter", EDependentOfferType::HangarSlot}});
    rig.PaymentReady();
    EXPECT_EQ(KeysOf(rig.Hangar->Shown), Keys{"hangar"});
    EXPECT_EQ(*rig.Hangar->Shown.front().TimeLeft, 600);
}

}  // namespace
}  // namespace tindrel::testing
