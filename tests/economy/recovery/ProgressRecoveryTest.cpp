/*
 * Tests the steps that rebuild ECS entities from the saved profile and from backend replies.
 * Currencies need no request and are created at once; cards and lootboxes send their requests,
 * wait for the reply signals and then call a completion callback. An error signal or a time-out
 * ends the wait too, and replies after that are ignored, so a step completes exactly once.
 * RecoveryRig holds the bus, contexts, profile and scheduler, and CardRig and LootboxRig add the
 * settings tables and the step under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Card/CardEntity.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Command/CommandEntity.h"
#include "ecs/generated/Command/CommandMatcher.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Item/ItemContext.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/generated/Lootbox/LootboxEntity.h"
#include "economy/recovery/BackendReplyWait.h"
#include "economy/recovery/CardRecoverySequence.h"
#include "economy/recovery/ItemsRecoverySequence.h"
#include "economy/recovery/LootboxesRecoverySequence.h"
#include "economy/recovery/ProgressRecoveryService.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/cards/CardSettingsDatabase.h"
#include "foundation/content/cards/CardsUpgradeDatabase.h"
#include "foundation/content/cards/LootboxSettingsDatabase.h"
#include "foundation/signals/SignalCardsListReceive.h"
#include "foundation/signals/SignalLootboxesListReceived.h"
#include "foundation/signals/SignalStockRefreshTimeReceived.h"
#include "foundation/signals/SignalValtorApiError.h"
#include "platform/di/SignalBus.h"
#include "tests/support/foundation/ManualTimeProvider.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

TEST(ItemsRecovery, EverySavedBalanceBecomesACurrencyEntityInOrder) {
    auto contexts = std::make_shared<Contexts>();
    auto profile = std::make_shared<PlayerProfile>();
    // The first amount has 21 digits, more than 64 bits can hold, so it must stay an mpz_class all
    // the way. The zero balance gets an entity as well.
    profile->Currencies = {Currency(ECurrencyType::Soft, mpz_class("123456789012345678901")),
                           Currency(ECurrencyType::Hard, 7), Currency(ECurrencyType::Science, 0)};
    ProgressRecoveryService service({std::make_shared<ItemsRecoverySequence>(contexts)}, profile);
    service.RecoveryProgress();
    const auto items = contexts->item().GetEntities();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->currencyType()->Value, ECurrencyType::Soft);
    EXPECT_EQ(items[0]->currencyAmount()->Value, mpz_class("123456789012345678901"));
    EXPECT_EQ(items[1]->currencyAmount()->Value, 7);
    EXPECT_TRUE(items[2]->isCurrency());
}

// The signals are declared in this base constructor, which runs before the members of a derived
// rig are built, so the bus is ready when a Sequence receives it.
struct RecoveryRig {
    std::shared_ptr<di::SignalBus> Bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<Contexts> World = std::make_shared<Contexts>();
    std::shared_ptr<PlayerProfile> Profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<RecordingValtorApiManager> Api = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<rx::Scheduler> Scheduler = std::make_shared<rx::Scheduler>();
    int Completions = 0;

    RecoveryRig() {
        Bus->DeclareSignal<SignalCardsListReceive>();
        Bus->DeclareSignal<SignalLootboxesListReceived>();
        Bus->DeclareSignal<SignalStockRefreshTimeReceived>();
        Bus->DeclareSignal<SignalValtorApiError>();
    }
    // The callback holds a pointer to the rig, so the rig has to outlive the step. Counting calls
    // rather than setting a flag reveals a second completion.
    std::function<void()> Done() {
        return [this] { ++Completions; };
    }
    // The error does not say which request failed; the card step and the lootbox step each end on
    // this same signal.
    void Fail() { Bus->Fire(SignalValtorApiError(ValtorApiErrorCode::UnknownError)); }
    // The first time argument stays at zero and only the second goes a second past the limit, so
    // the wait has to run on the second one.
    void WaitOut() { Scheduler->Update(0.0f, BackendReplyWait::TimeoutSeconds + 1.0f); }
};

// Card 1: a common coach of at most level 3; card 2: a rare artifact of at most
// level 5; card 3: a coach the player does not own.
struct CardRig : RecoveryRig {
    std::shared_ptr<CardSettingsDatabase> Settings = ContentLoader::Read<CardSettingsDatabase>(
        R"({"cardSettingsVos":[{"Id":1,"Name":"Coach","Type":0,"Rarity":0,"MaxLevel":3},{"Id":2,"Name":"Charm","Type":1,"Rarity":1,"MaxLevel":5},{"Id":3,"Name":"Other","Type":0,"Rarity":0,"MaxLevel":3}]})");
    std::shared_ptr<CardsUpgradeDatabase> Upgrades = ContentLoader::Read<CardsUpgradeDatabase>(
        R"({"cardUpgradeVos":[{"Level":2,"Experience":10,"Rarities":[{"Rarity":0,"Science":1},{"Rarity":1,"Science":2}]},{"Level":3,"Experience":30,"Rarities":[{"Rarity":0,"Science":3},{"Rarity":1,"Science":6}]}]})");
    // Declared after Settings and Upgrades because members are initialised in declaration order
    // and this one takes both.
    CardRecoverySequence Sequence{Bus, Settings, Upgrades, Api, World, Profile, Scheduler};

    CardRig() {
        Serialization::Models::CardState coach;
        // The save knows coach 1 only by its id; level and experience come with the reply.
        coach.CardId = 1;
        Profile->Coaches = {coach};
    }
    // The lookup result is dereferenced unchecked, so the id must be one of the three in Settings
    // and Invoke must have run.
    CardEntity& Card(int32_t id) { return *ContextsExtensions::GetEntityWithId(World->card(), id); }
    // Counts the commands that ask for a saved coach to be restored.
    size_t CoachCommands() {
        return World->command().GetGroup(CommandMatcher::AllOf({CommandMatcher::RecoveryCoach()})).GetEntities().size();
    }
    void Reply() {
        GetCardsReply reply;
        // Each row is id, experience, level: card 1 has 7 experience at level 3, card 2 has 5 at
        // level 2. Card 3 is left out because it is not owned.
        reply.Cards = {{1, 7, 3}, {2, 5, 2}};
        Bus->Fire(SignalCardsListReceive(ValtorApiErrorCode::Success, reply));
    }
};

TEST(CardRecovery, OwnedCardsBecomeAvailableWithTheirLevelAndNextPrices) {
    CardRig rig;
    rig.Sequence.Invoke(rig.Done());
    EXPECT_EQ(rig.Api->Count("GetCards"), 1u);
    EXPECT_EQ(rig.Completions, 0);
    // The entities already exist before the reply, built from the settings and marked unavailable.
    EXPECT_EQ(rig.Card(3).state()->Value, ECardState::Unavailable);
    rig.Reply();
    EXPECT_EQ(rig.Completions, 1);

    CardEntity& coach = rig.Card(1);  // at its maximum level: no next prices
    EXPECT_EQ(coach.state()->Value, ECardState::Available);
    EXPECT_EQ(coach.level()->Value, 3);
    EXPECT_EQ(coach.experience()->Value, 7);
    EXPECT_FALSE(coach.hasExperienceForLevelUp());
    EXPECT_FALSE(coach.hasLevelUpPrice());
    EXPECT_FALSE(coach.isActive());  // coaches wait for their saved state
    CardEntity& artifact = rig.Card(2);
    // The artifact is at level 2, so its next prices come from the level 3 row: 30 experience, and
    // 6 science for rarity 1, where rarity 0 would cost 3.
    EXPECT_EQ(artifact.experienceForLevelUp()->Value, 30);
    EXPECT_EQ(artifact.levelUpPrice()->Value, 6);
    EXPECT_TRUE(artifact.isActive());
    EXPECT_EQ(rig.Card(3).state()->Value, ECardState::Unavailable);
    // The saved profile holds one coach, so exactly one command is created, and none for the
    // artifact.
    EXPECT_EQ(rig.CoachCommands(), 1u);
}

TEST(CardRecovery, AFailedOrLateListEndsTheStepWithTheSavedCoaches) {
    for (bool timeOut : {false, true}) {
        SCOPED_TRACE(timeOut ? "time-out" : "failure");
        CardRig rig;
        rig.Sequence.Invoke(rig.Done());
        if (timeOut) {
            rig.WaitOut();
        } else {
            rig.Fail();
        }
        EXPECT_EQ(rig.Completions, 1);
        // The saved coach is still asked for when the list never came; the step gives up the card
        // levels but not the coaches.
        EXPECT_EQ(rig.CoachCommands(), 1u);
        rig.Reply();  // too late: nothing changes, nothing completes again
        rig.WaitOut();
        EXPECT_EQ(rig.Completions, 1);
        // The saved coach alone does not make its card available; that takes a list which arrived
        // in time.
        EXPECT_EQ(rig.Card(1).state()->Value, ECardState::Unavailable);
        EXPECT_EQ(rig.CoachCommands(), 1u);
    }
}

// Keeps the refresh times it is given so that a test can tell one call from none; the other
// methods do nothing.
class RecordingLootboxService final : public ILootboxService {
public:
    void ShowLootboxInfo(int32_t) override {}
    void BuyLootbox(int32_t) override {}
    void OpenLootbox(int32_t) override {}
    void SetStockRefreshTime(int64_t time) override { RefreshTimes.push_back(time); }
    std::string StockRefreshTimeLeft() const override { return {}; }
    void AddLootbox(int32_t, int32_t) override {}
    std::vector<int64_t> RefreshTimes;
};

// Kind 1 is free with a one-hour cooldown; kinds 2 and 3 are paid, stock 5 and 4.
struct LootboxRig : RecoveryRig {
    // Times are in milliseconds, like the Cooldown of 3600000 in the table.
    static constexpr int64_t Now = 10'000'000;
    static constexpr int64_t UpdateAt = 20'000'000;
    std::shared_ptr<ManualTimeProvider> Clock = std::make_shared<ManualTimeProvider>(Now);
    std::shared_ptr<RecordingLootboxService> Lootboxes = std::make_shared<RecordingLootboxService>();
    std::shared_ptr<LootboxSettingsDatabase> Settings = ContentLoader::Read<LootboxSettingsDatabase>(
        R"({"lootboxSettingsVo":[{"Id":1,"Name":"Free","Cooldown":3600000,"MaxAvailable":1},{"Id":2,"Name":"Usual","Price":10,"MaxAvailable":5},{"Id":3,"Name":"Rare","Price":50,"MaxAvailable":4}]})");
    LootboxesRecoverySequence Sequence{Bus, Settings, Api, World, Profile, Clock, Lootboxes, Scheduler};

    LootboxRig() {
        // Each row is kind, stock left and next refresh time. Kind 2 refreshes one second from
        // now, kind 3 is due at exactly this moment, kind 1 is free, and kind 9 has no row in the
        // settings, so recovery has to cope with an unknown kind.
        Profile->Lootboxes = {{2, 2, Now + 1000}, {3, 1, Now}, {1, 0, Now + 5000}, {9, 1, Now + 5000}};
    }
    LootboxEntity& Lootbox(int32_t id) { return *ContextsExtensions::GetEntityWithId(World->lootbox(), id); }
    void ReplyList(int64_t lastOpenTime) {
        GetLootboxesInfoReply reply;
        // Rows are kind and owned amount. Kind 9 appears here as well, again without settings.
        reply.UsualLootboxes = {{2, 3}, {9, 1}};
        reply.CooldownedLootboxes = {{1, 1, lastOpenTime}};
        Bus->Fire(SignalLootboxesListReceived(ValtorApiErrorCode::Success, reply));
    }
    void ReplyRefreshTime() {
        GetUsualLootboxUpdateAtReply reply;
        reply.UpdateAt = UpdateAt;
        Bus->Fire(SignalStockRefreshTimeReceived(ValtorApiErrorCode::Success, reply));
    }
};

TEST(LootboxRecovery, BothRepliesApplyTheAmountsCooldownsAndSavedStock) {
    LootboxRig rig;
    rig.Sequence.Invoke(rig.Done());
    EXPECT_EQ(rig.Api->Calls, (std::vector<std::string>{"GetLootboxes", "GetUsualLootboxUpdateAt"}));
    rig.ReplyRefreshTime();
    // The refresh time came first, and one reply is not enough: the step completes only when it
    // has both, in either order.
    EXPECT_EQ(rig.Completions, 0);
    rig.ReplyList(LootboxRig::Now - 3'600'000);  // the cooldown ended exactly now
    EXPECT_EQ(rig.Completions, 1);

    EXPECT_FALSE(rig.Lootbox(1).isCooldown());
    EXPECT_EQ(rig.Lootbox(1).amount()->Value, 1);
    EXPECT_FALSE(rig.Lootbox(1).hasNextUpdateTime());  // free kinds keep no stock time
    EXPECT_EQ(rig.Lootbox(2).amount()->Value, 3);
    EXPECT_EQ(rig.Lootbox(2).availableInStock()->Value, 2);  // its refresh is still ahead
    EXPECT_EQ(rig.Lootbox(2).nextUpdateTime()->Value, LootboxRig::Now + 1000);
    EXPECT_EQ(rig.Lootbox(3).availableInStock()->Value, 4);  // refreshed: full, next at the server's time
    // A refresh time equal to now counts as passed, so the saved stock of 1 is dropped for the
    // full 4 and the next time is the server's.
    EXPECT_EQ(rig.Lootbox(3).nextUpdateTime()->Value, LootboxRig::UpdateAt);
    EXPECT_EQ(rig.Lootboxes->RefreshTimes, std::vector<int64_t>{LootboxRig::UpdateAt});
}

TEST(LootboxRecovery, AFreeKindStillCoolingDownGetsItsTimerInSeconds) {
    LootboxRig rig;
    rig.Sequence.Invoke(rig.Done());
    rig.ReplyList(LootboxRig::Now - 1000);
    // An opening time of 0 would put the end of the cooldown at 3,600,000, long before now, and
    // wrongly end it if this list were applied.
    rig.ReplyList(0);  // only the first list counts
    rig.ReplyRefreshTime();
    EXPECT_TRUE(rig.Lootbox(1).isCooldown());
    // The timer holds the moment the cooldown ends, not the time left: 9,999,000 + 3,600,000 =
    // 13,599,000 ms, which is 13,599 seconds.
    EXPECT_EQ(rig.Lootbox(1).timer()->Seconds, (LootboxRig::Now - 1000 + 3'600'000) / 1000);
    // The reply says one box, but a free kind that is cooling down has none to open.
    EXPECT_EQ(rig.Lootbox(1).amount()->Value, 0);
}

TEST(LootboxRecovery, AFailedOrLateReplyEndsTheStepWithTheTableState) {
    for (bool timeOut : {false, true}) {
        SCOPED_TRACE(timeOut ? "time-out" : "failure");
        LootboxRig rig;
        rig.Sequence.Invoke(rig.Done());
        // One reply does arrive before the failure, so the checks below show that half an answer
        // is not applied.
        rig.ReplyList(LootboxRig::Now - 3'600'000);
        if (timeOut) {
            rig.WaitOut();
        } else {
            rig.Fail();
        }
        EXPECT_EQ(rig.Completions, 1);
        rig.ReplyRefreshTime();
        EXPECT_EQ(rig.Completions, 1);
        EXPECT_EQ(rig.Lootbox(2).amount()->Value, 0);
        // The stock is the table's maximum of 5, not the saved 2, and the amount is 0 although the
        // list said 3.
        EXPECT_EQ(rig.Lootbox(2).availableInStock()->Value, 5);
        EXPECT_TRUE(rig.Lootboxes->RefreshTimes.empty());
    }
}

}  // namespace
}  // namespace tindrel::testing
