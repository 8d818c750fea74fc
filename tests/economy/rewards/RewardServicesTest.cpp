/*
 * Fires each reward trigger at the services that pay it out and checks what the player gets and
 * sees. Most services listen on one signal bus; the lootbox and chest rewards are called directly.
 * Soft, hard and science amounts go to CurrenciesService and are read back from currency entities,
 * while wheel wins and flying bonuses leave UseSkill commands instead. Windows, claim texts, card
 * calls and analytics lines are recorded as strings, so one table can compare them. A wheel win
 * also waits on a scheduler, which the tests advance by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/foundation/EchoLocalization.h"
#include "economy/locations/CurrentLocationHolder.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Command/CommandEntity.h"
#include "economy/counters/GameEventManager.h"
#include "economy/currencies/CrossSceneManager.h"
#include "economy/currencies/CurrenciesService.h"
#include "economy/profile/ProfileManager.h"
#include "economy/quests/QuestsManager.h"
#include "economy/rewards/AchievementRewardService.h"
#include "economy/rewards/LevelUpRewardService.h"
#include "economy/rewards/LootboxRewardService.h"
#include "economy/rewards/MewBonusRewardService.h"
#include "economy/rewards/QuestRewardService.h"
#include "economy/rewards/ReferralRewardService.h"
#include "economy/rewards/SpinRewardService.h"
#include "economy/rewards/TrivialRewardService.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/content/settings/SpinRewardsDatabase.h"
#include "foundation/content/skills/GameplayBonusesDatabase.h"
#include "foundation/content/skills/SkillsVariablesDatabase.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalAchievementReward.h"
#include "foundation/signals/SignalCompletedQuests.h"
#include "foundation/signals/SignalItemProfit.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalMewBonusReward.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "foundation/signals/SignalQuestReward.h"
#include "foundation/signals/SignalQuestsReply.h"
#include "foundation/signals/SignalReferralReward.h"
#include "foundation/signals/SignalRewardClaim.h"
#include "foundation/signals/SignalSpinRewardWin.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/DataService.h"
#include "platform/core/Exceptions.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/rx/ReactiveProperty.h"
#include "tests/support/core/ManualClock.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/economy/GameSignals.h"
#include "tests/support/economy/SmallWorld.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

// The multiplier is a plain field, so a test can change it after the services have been built
// around this object.
class FixedStatus final : public IStatusManager {
public:
    int32_t StatusMultiply() const override { return Multiply; }
    int32_t Multiply = 1;
};

// Returns a reference to its own public list; achievements assigned after the rig is built are
// therefore seen by the service.
class FixedAchievements final : public IAchievementManager {
public:
    const std::vector<AchievementModel>& GetAchievements() const override { return Achievements; }
    std::vector<AchievementModel> Achievements;
};

// Writes each experience grant down in call order, which lets a test check that cards are credited
// in the order of the reply.
class RecordingCards final : public ICardService {
public:
    void ShowCardDetails(int32_t) override {}
    void LevelUpCard(int32_t) override {}
    void SelectCoach(int32_t) override {}
    void UnselectCoach() override {}
    void ActivateCoach(int32_t) override {}
    void AddCardExperience(int32_t id, int32_t amount) override {
        Calls.push_back("Card(" + std::to_string(id) + "," + std::to_string(amount) + ")");
    }
    std::vector<std::string> Calls;
};

// Level 1 earns 10 a lap, level 2 earns 2.5.
constexpr const char* kItems =
    R"({"_array":[{"Name":"Cat1","Id":1,"Level":1,"Parameters":{"Speed":{"amount":{"bigInt":"5","decimalCount":0}},"Profit":{"amount":{"bigInt":"10","decimalCount":0}}},"UpgradeLevel":2},)"
    R"({"Name":"Cat2","Id":2,"Level":2,"Parameters":{"Speed":{"amount":{"bigInt":"5","decimalCount":0}},"Profit":{"amount":{"bigInt":"25","decimalCount":1}}},"UpgradeLevel":2}]})";
// Three kinds of reward are covered: an amount at level 2, a "0" at level 3 and no Reward key at
// all at level 4.
constexpr const char* kLevels =
    R"({"_levelsModel":[{"Experience":0,"Level":1,"Reward":"0"},{"Experience":100,"Level":2,"Reward":"500"},{"Experience":200,"Level":3,"Reward":"0"},{"Experience":300,"Level":4}]})";
// One bonus with two skill levels: 1 when taken for free and 3 when paid for.
constexpr const char* kBonuses =
    R"({"bonuses":{"MewBonus":{"MewBonusTypes":[{"Key":"boost","Type":5,"SkillId":70,"FreeSkillLevel":1,"PaidSkillLevel":3}]}}})";
// Values are stored as strings and found by skill id and level. Skill 83 carries both a Duration
// and a MaxDuration, so a test can tell which one is shown.
constexpr const char* kVariables = R"({"variables":[
    {"skillId":80,"level":1,"variables":[{"key":"CurrencyType","value":"1"},{"key":"Amount","value":"30"}]},
    {"skillId":81,"level":1,"variables":[{"key":"CurrencyType","value":"3"},{"key":"Amount","value":"12"}]},
    {"skillId":82,"level":1,"variables":[{"key":"Seconds","value":"7200"}]},
    {"skillId":83,"level":1,"variables":[{"key":"Duration","value":"600"},{"key":"MaxDuration","value":"3600"}]},
    {"skillId":84,"level":1,"variables":[{"key":"LootBoxId","value":"2"},{"key":"Amount","value":"3"}]},
    {"skillId":85,"level":1,"variables":[{"key":"BoxType","value":"Gold"},{"key":"Amount","value":"4"}]}]})";
// The speed and income rewards share skill 83, so their differing texts must come from the reward
// type and not from the variables.
constexpr const char* kSpins = R"({"Settings":[{"SpinType":0,"Rewards":[
    {"Key":"hard30","RewardType":1,"SkillId":80,"SkillLevel":1,"Icon":"Hard"},
    {"Key":"science12","RewardType":0,"SkillId":81,"SkillLevel":1,"Icon":"Science"},
    {"Key":"warp","RewardType":7,"SkillId":82,"SkillLevel":1,"Icon":"Warp"},
    {"Key":"speed","RewardType":5,"SkillId":83,"SkillLevel":1,"Icon":"Speed"},
    {"Key":"income","RewardType":6,"SkillId":83,"SkillLevel":1,"Icon":"Income"},
    {"Key":"lootbox","RewardType":4,"SkillId":84,"SkillLevel":1,"Icon":"Box"},
    {"Key":"drop","RewardType":8,"SkillId":85,"SkillLevel":1,"Icon":"Drop"},
    {"Key":"card","RewardType":2,"SkillId":86,"SkillLevel":1,"Icon":"Card"}]}]})";

// Every reward service on real currencies, each hearing its trigger on one bus.
struct RewardsRig {
    GameSignals Signals;
    std::shared_ptr<di::SignalBus> Bus = Signals.Bus;
    SmallWorld World;
    std::shared_ptr<PlayerProfile> Profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<ProfileManager> Profiles = std::make_shared<ProfileManager>(Profile);
    std::shared_ptr<CurrenciesService> Currencies;
    std::shared_ptr<ItemsDatabase> Items = ContentLoader::Read<ItemsDatabase>(kItems);
    std::shared_ptr<CurrentLocationHolder> Location = std::make_shared<CurrentLocationHolder>();
    std::shared_ptr<FixedStatus> Status = std::make_shared<FixedStatus>();
    std::shared_ptr<FixedAchievements> Achievements = std::make_shared<FixedAchievements>();
    std::shared_ptr<RecordingCards> Cards = std::make_shared<RecordingCards>();
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<rx::Scheduler> Scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<QuestsManager> Quests;
    std::shared_ptr<QuestRewardService> QuestRewards;
    std::shared_ptr<AchievementRewardService> AchievementRewards;
    std::shared_ptr<LevelUpRewardService> LevelRewards;
    std::shared_ptr<LootboxRewardService> LootboxRewards;
    std::shared_ptr<MewBonusRewardService> MewRewards;
    std::shared_ptr<ReferralRewardService> ReferralRewards;
    std::shared_ptr<SpinRewardService> SpinRewards;
    std::shared_ptr<TrivialRewardService> TrivialRewards;
    // Plain pointers to services that the shared pointers above own; they are used only in the
    // destructor, while those members are still alive.
    std::vector<di::IDisposeHook*> Hooks;
    // Takes the bus by reference, so it is declared after Bus and is destroyed before it.
    RecordingSignalLog Log{*Bus};

    RewardsRig() {
        // Each currency needs an entity before anything is credited or Balance reads it, and
        // starting from zero makes a balance equal to the reward.
        for (ECurrencyType type : {ECurrencyType::Soft, ECurrencyType::Hard, ECurrencyType::Science}) {
            World.AddCurrency(type, 0);
        }
        Currencies = std::make_shared<CurrenciesService>(Profile, std::make_shared<CrossSceneManager>(Bus), Bus,
                                                         World.World);
        auto store = std::make_shared<DataService>(std::make_shared<prefs::MemoryPlayerPrefs>());
        Quests = std::make_shared<QuestsManager>(Bus, std::make_shared<RecordingValtorApiManager>(),
                                                 std::make_shared<GameEventManager>(store),
                                                 std::make_shared<EchoLocalization>(), std::make_shared<ManualClock>());
        // The quests are running before QuestRewards is built and initialised on top of them.
        Quests->Initialize();
        QuestRewards = std::make_shared<QuestRewardService>(Profile, Profiles, Currencies, Items, Location, Bus,
                                                            Quests, Status);
        AchievementRewards = std::make_shared<AchievementRewardService>(Profile, Profiles, Currencies, Items,
                                                                        Location, Bus, Achievements, Analytics);
        LevelRewards =
            std::make_shared<LevelUpRewardService>(Bus, Currencies, ContentLoader::Read<LevelsDatabase>(kLevels));
        LootboxRewards = std::make_shared<LootboxRewardService>(Currencies, Cards);
        MewRewards = std::make_shared<MewBonusRewardService>(
            Bus, World.World, ContentLoader::Read<GameplayBonusesDatabase>(kBonuses));
        ReferralRewards = std::make_shared<ReferralRewardService>(Bus, Currencies);
        SpinRewards = std::make_shared<SpinRewardService>(Bus, World.World,
                                                          ContentLoader::Read<SkillsVariablesDatabase>(kVariables),
                                                          Analytics, ContentLoader::Read<SpinRewardsDatabase>(kSpins),
                                                          Scheduler);
        TrivialRewards = std::make_shared<TrivialRewardService>(Bus, Currencies);
        // LootboxRewards is missing here and in Hooks because it has neither bus nor trigger:
        // tests call it directly.
        QuestRewards->Initialize();
        AchievementRewards->Initialize();
        LevelRewards->Initialize();
        MewRewards->Initialize();
        ReferralRewards->Initialize();
        SpinRewards->Initialize();
        TrivialRewards->Initialize();
        Hooks = {QuestRewards.get(), AchievementRewards.get(), LevelRewards.get(), MewRewards.get(),
                 ReferralRewards.get(), SpinRewards.get(), TrivialRewards.get(), Quests.get()};
        // Recording starts after the services are initialised, and before the first trigger of a
        // test.
        Log.Record<SignalWindowOpen>("Open", [](const SignalWindowOpen& s) { return s.WindowType; })
            .Record<SignalRewardClaim>("Claim", [](const SignalRewardClaim& s) { return s.Image + "," + s.Text; });
    }

    // The body runs before any member is destroyed, so the services let go of the bus and
    // scheduler while both still exist.
    ~RewardsRig() {
        for (di::IDisposeHook* hook : Hooks) hook->Dispose();
        Profile->ResetPlayerProfile();
    }

    // Reads the amount from the currency entity, so a reward counts only if it reached the ECS
    // world.
    mpz_class Balance(ECurrencyType type) { return Currencies->GetCurrency(type).currencyAmount()->Value; }

    // The quest list of the day, with its completed-tasks reply, then the backend accepting the claim.
    void ClaimQuest(RewardType type, int32_t reward) const {
        Task task("quest", reward);
        // The constructor takes just the key and the amount, so the type is set separately.
        task.RewardType = type;
        TasksReply list;
        list.Tasks = {task};
        Bus->Fire(SignalQuestsReply(list));
        // Completes the pair of replies that the quest list needs; an empty one leaves the quest
        // open, so that it can still be claimed below.
        Bus->Fire(SignalCompletedQuests{});
        Bus->Fire(SignalQuestReward("quest"));
    }

    // Puts the unit straight into the profile without ProfileManager. The level must exist in
    // kItems, which has only 1 and 2.
    void BestUnit(int32_t level) const { Profile->Units.push_back(std::make_shared<Unit>(Uid(1), Items->GetByLevel(level), false)); }

    // Wheel and bonus rewards show up only as commands. They stay in the context, so this returns
    // what has been granted since the rig was built, not just the latest.
    std::vector<std::string> Skills() const {
        std::vector<std::string> used;
        for (CommandEntity* command : World.World->command().GetEntities()) {
            if (command->hasUseSkill()) {
                used.push_back("UseSkill(" + std::to_string(command->useSkill()->Id) + "," +
                               std::to_string(command->useSkill()->Level) + ")");
            }
        }
        return used;
    }
};

// The card ids run 3, 1, 2 so that a service which sorted them would be caught. The jackpot reward
// is not expected in the soft, hard or science balance.
OpenLootboxReply Lootbox() {
    OpenLootboxReply reply;
    reply.ScienceReward = 4;
    reply.HardReward = 6;
    reply.JackpotReward = 1000;
    reply.CardRewards = {CardReward{3, 10}, CardReward{1, 5}, CardReward{2, 7}};
    return reply;
}

TEST(RewardServices, EachCreditsItsTrigger) {
    // One row per trigger: what to fire, the three balances afterwards and the lines that must
    // have been recorded.
    struct Case {
        const char* name;
        std::function<void(RewardsRig&)> trigger;
        long soft;
        long hard;
        long science;
        std::vector<std::string> shown;  // window signals, then skill uses and card calls
    };
    const Case cases[] = {
        {"a hard quest at the membership multiplier",
         [](RewardsRig& r) {
             // A hard reward of 5 times the membership multiplier of 3 gives the 15 that is both
             // credited and shown.
             r.Status->Multiply = 3;
             r.ClaimQuest(RewardType::Hard, 5);
         },
         0, 15, 0, {"Open(CongratulationWindow)", "Claim(SpinHardCurrencyWin,x15)"}},
        {"a soft quest worth laps of the best unit at the location multiplier",
         [](RewardsRig& r) {
             // The best unit is the one of the highest level, not the one that earns most: level 2
             // earns 2.5 a lap, so 2.5 x 10 laps x 2 is 50. Level 1, at 10 a lap, would have given
             // 200.
             r.BestUnit(1);
             r.BestUnit(2);
             r.Location->SetMultiplier(2);
             r.ClaimQuest(RewardType::Soft, 10);
         },
         50, 0, 0, {"Open(CongratulationWindow)", "Claim(QuestRewardSoft,x50)"}},
        {"an achievement",
         [](RewardsRig& r) {
             // The signal carries only the key, so type and amount must be found in the
             // achievement list, which is filled before the signal is fired.
             AchievementModel achievement;
             achievement.Key = "merge100";
             achievement.RewardType = RewardType::Hard;
             achievement.Reward = 7;
             r.Achievements->Achievements = {achievement};
             r.Bus->Fire(SignalAchievementReward("merge100"));
         },
         0, 7, 0, {"Open(CongratulationWindow)", "Claim(SpinHardCurrencyWin,x7)", "achivements.gain key=merge100"}},
        {"a level with a reward",
         [](RewardsRig& r) { r.Bus->Fire(SignalLevelUp(LevelModel{100, 2, "ignored"}, 1, r.Profile)); }, 500, 0, 0,
         {}},
        {"a level whose reward is 0",
         [](RewardsRig& r) { r.Bus->Fire(SignalLevelUp(LevelModel{200, 3, "0"}, 2, r.Profile)); }, 0, 0, 0, {}},
        {"a level without a reward",
         [](RewardsRig& r) { r.Bus->Fire(SignalLevelUp(LevelModel{300, 4, ""}, 3, r.Profile)); }, 0, 0, 0, {}},
        {"an opened lootbox, cards in reply order", [](RewardsRig& r) { r.LootboxRewards->CreditLootboxReward(Lootbox()); },
         0, 6, 4, {"Card(3,10)", "Card(1,5)", "Card(2,7)"}},
        {"a paid flying bonus",
         [](RewardsRig& r) { r.Bus->Fire(SignalMewBonusReward("boost", ECurrencyType::Hard)); }, 0, 0, 0,
         {"UseSkill(70,3)"}},
        {"a free flying bonus",
         [](RewardsRig& r) { r.Bus->Fire(SignalMewBonusReward("boost", ECurrencyType::Ads)); }, 0, 0, 0,
         {"UseSkill(70,1)"}},
        {"a referral", [](RewardsRig& r) { r.Bus->Fire(SignalReferralReward(9)); }, 0, 9, 0,
         {"Open(CongratulationWindow)", "Claim(QuestHard,x9)"}},
        {"a wheel win, once the wheel stopped",
         [](RewardsRig& r) {
             // The win is granted 3 seconds after the reply: nothing at 2.9, everything at 3.1.
             // The hard balance stays 0 because the service only issues the skill command, and
             // nothing in this rig carries it out.
             SpinReply reply;
             reply.Key = "hard30";
             r.Bus->Fire(SignalSpinRewardWin(reply, ValtorApiErrorCode::Success));
             r.Scheduler->Update(2.9f, 2.9f);
             EXPECT_TRUE(r.Log.Lines.empty());
             r.Scheduler->Update(0.2f, 0.2f);
         },
         0, 0, 0, {"Open(CongratulationWindow)", "Claim(HardWin,x30)", "UseSkill(80,1)", "game.spin rewards=hard30"}},
        {"a failed spin",
         [](RewardsRig& r) {
             // The key is a valid one, so only the error code can stop the grant. Five seconds is
             // well past the delay, which rules out a grant that is merely late.
             SpinReply reply;
             reply.Key = "hard30";
             r.Bus->Fire(SignalSpinRewardWin(reply, ValtorApiErrorCode::UnknownError));
             r.Scheduler->Update(5.0f, 5.0f);
         },
         0, 0, 0, {}},
        {"a lap", [](RewardsRig& r) { r.Bus->Fire(SignalItemProfit(123, true)); }, 123, 0, 0, {}},
        {"claimed offline earnings", [](RewardsRig& r) { r.Bus->Fire(SignalOfflineEarningClaimed(456)); }, 456, 0, 0,
         {}},
        {"a chest", [](RewardsRig& r) { r.TrivialRewards->CreditChestReward(8); }, 0, 8, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case keeps balances, commands and recorded lines from leaking into
        // the next one.
        RewardsRig rig;
        c.trigger(rig);
        EXPECT_EQ(rig.Balance(ECurrencyType::Soft), c.soft);
        EXPECT_EQ(rig.Balance(ECurrencyType::Hard), c.hard);
        EXPECT_EQ(rig.Balance(ECurrencyType::Science), c.science);
        std::vector<std::string> shown = rig.Log.Lines;
        // The sources are joined in a fixed order, so a row's list says nothing about whether a
        // window opened before a skill was used.
        for (const auto& line : rig.Skills()) shown.push_back(line);
        for (const auto& line : rig.Cards->Calls) shown.push_back(line);
        for (const auto& line : rig.Analytics->Events) shown.push_back(line);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(SpinRewardService, ShowsEachRewardTypeByItsSkillVariables) {
    // The value is the raw number behind the reward and the claim is the text made from it: 7200
    // seconds of warp are shown as 2 h, while the 600 of speed and income stay in seconds.
    struct Case {
        const char* key;
        int32_t value;
        std::string claim;
    };
    const Case cases[] = {
        {"hard30", 30, "HardWin,x30"},
        {"science12", 12, "ScienceWin,x12"},
        {"warp", 7200, "WarpWin,x2 h"},
        {"speed", 600, "SpeedWin,x2\n 600 sec"},
        {"income", 600, "IncomeWin,+400%\n 600 sec"},
        {"lootbox", 3, "BoxWin,x3"},
        {"drop", 4, "DropWin,x4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        RewardsRig rig;
        // A copy, so that the rewards it hands out do not depend on the pointer returned by Read,
        // which is gone after this line.
        SpinRewardsDatabase spins = *ContentLoader::Read<SpinRewardsDatabase>(kSpins);
        EXPECT_EQ(rig.SpinRewards->GetRewardValue(spins.GetReward(c.key)), c.value);
        SpinReply reply;
        reply.Key = c.key;
        rig.Bus->Fire(SignalSpinRewardWin(reply, ValtorApiErrorCode::Success));
        // Exactly three seconds is already enough; the delay includes its end point.
        rig.Scheduler->Update(3.0f, 3.0f);
        // Stops the test here if no claim was fired, since back() on an empty list is undefined.
        ASSERT_NE(rig.Log.Last<SignalRewardClaim>(), nullptr);
        EXPECT_EQ(rig.Log.Lines.back(), "Claim(" + c.claim + ")");
    }
}

TEST(SpinRewardService, ACardRewardHasNoValue) {
    RewardsRig rig;
    SpinRewardsDatabase spins = *ContentLoader::Read<SpinRewardsDatabase>(kSpins);
    // A card has no single number to show, so the call throws instead of returning a value that
    // could be displayed.
    EXPECT_THROW(rig.SpinRewards->GetRewardValue(spins.GetReward("card")), core::ArgumentOutOfRangeException);
}

TEST(SpinRewardService, WinsCloseTogetherAreEachGrantedOnTheirOwnTimer) {
    RewardsRig rig;
    SpinReply first;
    first.Key = "hard30";
    SpinReply second;
    second.Key = "warp";
    rig.Bus->Fire(SignalSpinRewardWin(first, ValtorApiErrorCode::Success));
    // The second win starts one second after the first, so the first is due at 3 seconds and the
    // second at 4.
    rig.Scheduler->Update(1.0f, 1.0f);
    rig.Bus->Fire(SignalSpinRewardWin(second, ValtorApiErrorCode::Success));

    rig.Scheduler->Update(2.0f, 2.0f);
    // At 3 seconds only the first is granted. If the second win had restarted or replaced a shared
    // timer, skill 80 would be missing here.
    EXPECT_EQ(rig.Skills(), (std::vector<std::string>{"UseSkill(80,1)"}));
    rig.Scheduler->Update(1.0f, 1.0f);
    EXPECT_EQ(rig.Skills(), (std::vector<std::string>{"UseSkill(80,1)", "UseSkill(82,1)"}));
}

TEST(SpinRewardService, APendingWinEndsWithTheGameScene) {
    RewardsRig rig;
    SpinReply reply;
    reply.Key = "hard30";
    rig.Bus->Fire(SignalSpinRewardWin(reply, ValtorApiErrorCode::Success));
    // Ends the pending timer along with the service. The rig's destructor disposes the service
    // once more through Hooks, so Dispose has to stand a second call.
    rig.SpinRewards->Dispose();
    rig.Scheduler->Update(5.0f, 5.0f);
    EXPECT_TRUE(rig.Skills().empty());
}

TEST(TaskRewardManager, AnUnknownRewardTypeCreditsNothing) {
    RewardsRig rig;
    // The cast makes a value that OnTaskReward does not handle. It must throw before crediting or
    // opening anything, so both balances and the log are checked afterwards.
    EXPECT_THROW(rig.QuestRewards->OnTaskReward(static_cast<RewardType>(5), 10), core::ArgumentOutOfRangeException);
    EXPECT_EQ(rig.Balance(ECurrencyType::Soft), 0);
    EXPECT_EQ(rig.Balance(ECurrencyType::Hard), 0);
    EXPECT_TRUE(rig.Log.Lines.empty());
}

}  // namespace
}  // namespace tindrel::testing
