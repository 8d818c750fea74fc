/*
 * Tests how a bought offer, or a bonus restored at load, turns into game effects through
 * OfferRewardService and one reward strategy per kind of skill. The service looks up a skill row
 * by id and level and passes it to the strategy for that kind. Most rewards show up as use-skill
 * commands in the ECS world, which the rig reads back, while auto merge goes through a switch
 * setting, a signal and a skills manager instead. The rig feeds all of this from small JSON
 * tables, and the last test repeats the checks on the real content pack.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/skills/ISwitchableSkillsManager.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Command/CommandEntity.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/generated/Skill/SkillEntity.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/offers/OfferSettingsDatabase.h"
#include "foundation/content/skills/SkillsDatabase.h"
#include "foundation/content/skills/SkillsVariablesDatabase.h"
#include "foundation/settings/SettingsVo.h"
#include "foundation/settings/SwitchableSkillsSettings.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalUnclockAutoMergeSwitcher.h"
#include "foundation/storage/ISettingsService.h"
#include "monetisation/offers/OfferRewardService.h"
#include "monetisation/offers/rewards/OfferAutoMergeRewardStrategy.h"
#include "monetisation/offers/rewards/OfferHardRewardStrategy.h"
#include "monetisation/offers/rewards/OfferIncomeMultiplicatorRewardStrategy.h"
#include "monetisation/offers/rewards/OfferLootboxRewardStrategy.h"
#include "monetisation/offers/rewards/OfferTimeWarpRewardStrategy.h"
#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"
#include "platform/rx/ReactiveProperty.h"
#include "tests/support/core/LogCapture.h"
#include "tests/support/di/RecordingSignalLog.h"

namespace tindrel::testing {
namespace {

using Commands = std::vector<std::pair<int32_t, int32_t>>;

// Skills of every kind an offer may give, plus a membership status skill.
constexpr const char* Skills = R"({"skills": [
    {"id": 502, "skillName": "income", "level": 3, "skillStrategy": 0,
     "parametersVo": [{"type": 0, "operationType": 0, "value": 2.0}]},
    {"id": 503, "skillName": "half up", "level": 1, "skillStrategy": 0,
     "parametersVo": [{"type": 0, "operationType": 0, "value": 0.015}]},
    {"id": 504, "skillName": "half down", "level": 1, "skillStrategy": 0,
     "parametersVo": [{"type": 0, "operationType": 0, "value": 0.025}]},
    {"id": 611, "skillName": "hard", "level": 1, "skillStrategy": 4, "parametersVo": []},
    {"id": 613, "skillName": "lootbox", "level": 1, "skillStrategy": 8, "parametersVo": []},
    {"id": 616, "skillName": "time warp", "level": 1, "skillStrategy": 5, "parametersVo": []},
    {"id": 617, "skillName": "auto merge", "level": 1, "skillStrategy": 7, "parametersVo": []},
    {"id": 701, "skillName": "status", "level": 2, "skillStrategy": 1, "parametersVo": []}]})";
// Holds the values for the kinds that read their amount or target from variables, written as text
// even when numeric. The income skills 502 to 504 have no row here because their amount comes from
// parametersVo in the skill table.
constexpr const char* Variables = R"({"variables": [
    {"skillId": 611, "level": 1, "variables": [{"key": "CurrencyType", "value": "1"}, {"key": "Amount", "value": "50"}]},
    {"skillId": 613, "level": 1, "variables": [{"key": "LootBoxId", "value": "2"}, {"key": "Amount", "value": "3"}]},
    {"skillId": 616, "level": 1, "variables": [{"key": "Hours", "value": "4"}]},
    {"skillId": 617, "level": 1, "variables": [{"key": "SkillId", "value": "801"}]}]})";

// Hands out the same object on every call, so a test can set a flag on Settings before a credit
// and the strategy under test reads that value.
class FixedSettings final : public ISettingsService {
public:
    std::shared_ptr<SettingsVo> GetSetting() override { return Settings; }
    void Save() override {}
    void Load() override {}
    void SetDefault() override {}
    std::shared_ptr<SettingsVo> Settings = std::make_shared<SettingsVo>();
};

// Notes which switchable skills were asked to start and starts nothing. EnableSKill returns null,
// so code that calls it through this class gets no skill entity back.
class RecordingSwitchableSkills final : public ISwitchableSkillsManager {
public:
    SkillEntity* EnableSKill(ESwitchableSkillType type) override {
        Enabled.push_back(type);
        return nullptr;
    }
    bool TrySetSkillSettings(ESwitchableSkillType) override { return false; }
    const rx::IReadOnlyReactiveProperty<bool>& GetSwichableActiveState(ESwitchableSkillType) override { return _off; }
    bool HasSwitchableBonus(ESwitchableSkillType) override { return false; }
    std::vector<ESwitchableSkillType> Enabled;

private:
    // A member rather than a local because GetSwichableActiveState returns a reference to it.
    rx::ReactiveProperty<bool> _off{false};
};

OfferItemVo Item(int32_t skillId, int32_t level) {
    OfferItemVo item;
    item.ItemSkillId = skillId;
    item.ItemSkillLevel = level;
    return item;
}

struct RewardRig {
    RewardRig() {
        DeclareProjectSignals(Project);
        DeclareGameSignals(Project);
        // SkillId 801 is the value that the variables of skill 617 point to, which ties that
        // reward to this switch entry. The interval of 30 is also the amount expected for an item
        // of skill 617.
        SwitchableSkillsVo autoMerge;
        autoMerge.Type = ESwitchableSkillType::AutoMerge;
        autoMerge.SkillId = 801;
        autoMerge.Interval = 30;
        Switchable->skillsVo = {autoMerge};
        OfferSettingsVo bundle;
        bundle.Key = "bundle";
        // The ids are deliberately out of numeric order, so a credit that sorted them would fail
        // the order check.
        bundle.Items = {Item(611, 1), Item(502, 3), Item(613, 1)};
        Offers->SetOfferSettingsVos({bundle});
        // Income and AutoMerge are also kept as members because tests reach them directly: one
        // disposes Income, and the content pack test puts both into a second service.
        Strategies = {Income,
                      std::make_shared<OfferHardRewardStrategy>(World, VariablesTable),
                      std::make_shared<OfferTimeWarpRewardStrategy>(World, VariablesTable),
                      AutoMerge,
                      std::make_shared<OfferLootboxRewardStrategy>(World, VariablesTable)};
        Service = std::make_shared<OfferRewardService>(Offers, SkillsTable, Strategies);
    }

    // Lists the id and level of each use-skill command in the order the context returns its
    // entities. Commands of other types are skipped. Nothing here runs the commands, so they stay
    // in the world to be counted.
    Commands Posted() const {
        Commands posted;
        for (CommandEntity* command : World->command().GetEntities()) {
            if (command->hasUseSkill()) posted.emplace_back(command->useSkill()->Id, command->useSkill()->Level);
        }
        return posted;
    }

    di::Container Project;
    // The container owns the bus, so this pointer has a deleter that does nothing; a normal one
    // would destroy the bus twice. Project is declared first and therefore outlives the pointer
    // and the strategy that holds it.
    std::shared_ptr<di::SignalBus> Bus{std::shared_ptr<di::SignalBus>(&Project.Bus(), [](di::SignalBus*) {})};
    std::shared_ptr<Contexts> World = std::make_shared<Contexts>();
    std::shared_ptr<SkillsDatabase> SkillsTable = SkillsDatabase::ReadJson(Skills);
    std::shared_ptr<SkillsVariablesDatabase> VariablesTable = SkillsVariablesDatabase::ReadJson(Variables);
    std::shared_ptr<SwitchableSkillsSettings> Switchable = std::make_shared<SwitchableSkillsSettings>();
    std::shared_ptr<FixedSettings> Settings = std::make_shared<FixedSettings>();
    std::shared_ptr<RecordingSwitchableSkills> Manager = std::make_shared<RecordingSwitchableSkills>();
    std::shared_ptr<OfferSettingsDatabase> Offers = std::make_shared<OfferSettingsDatabase>();
    std::shared_ptr<OfferIncomeMultiplicatorRewardStrategy> Income =
        std::make_shared<OfferIncomeMultiplicatorRewardStrategy>(World);
    std::shared_ptr<OfferAutoMergeRewardStrategy> AutoMerge =
        std::make_shared<OfferAutoMergeRewardStrategy>(Bus, VariablesTable, Switchable, Settings, Manager);
    std::vector<std::shared_ptr<IOfferRewardStrategy>> Strategies;
    std::shared_ptr<OfferRewardService> Service;
};

TEST(OfferRewardServiceTest, ABoughtOfferCreditsItsItemsInOrder) {
    RewardRig rig;
    rig.Service->CreditOfferRewards("bundle");
    EXPECT_EQ(rig.Posted(), (Commands{{611, 1}, {502, 3}, {613, 1}}));
}

TEST(OfferRewardServiceTest, TheLineAmountComesFromTheSkillKind) {
    struct Case {
        int32_t Skill;
        int32_t Level;
        int64_t Amount;
    };
    RewardRig rig;
    // Percent of the first parameter, halves to the even neighbour.
    for (const Case& test : {Case{502, 3, 200}, Case{503, 1, 2}, Case{504, 1, 2}, Case{611, 1, 50},
                             Case{613, 1, 3}, Case{616, 1, 4}, Case{617, 1, 30}}) {
        // Skill 502 has the parameter 2.0 and gives 200. For 503, 0.015 is 1.5 percent and goes up
        // to 2; for 504, 0.025 is 2.5 percent and goes down to 2. The other kinds give their
        // Amount, their Hours or the switch interval.
        EXPECT_EQ(rig.Service->GetOfferIterRewardAmount(Item(test.Skill, test.Level)), test.Amount) << test.Skill;
    }
    // Skill 701 has a row in the skill table, but its kind matches none of the five strategies, so
    // the lookup fails with an exception.
    EXPECT_THROW(rig.Service->GetOfferIterRewardAmount(Item(701, 2)), core::KeyNotFoundException);
}

TEST(OfferRewardServiceTest, AtLoadOnlyLastingBonusesAreAppliedAgain) {
    LogCapture logs;
    RewardRig rig;
    // The same call handles both groups that must not be paid here: 701 has no reward strategy,
    // and 611, 613 and 616 are one-time goods that a second credit would hand out again. They are
    // logged and skipped without a throw, which leaves just the income skill 502 as a command.
    for (const auto& [skill, level] : Commands{{701, 2}, {611, 1}, {613, 1}, {616, 1}, {502, 3}}) {
        EXPECT_NO_THROW(rig.Service->CreditBonus(skill, level)) << skill;
    }
    EXPECT_EQ(rig.Posted(), (Commands{{502, 3}}));
    EXPECT_TRUE(logs.Has("[OfferRewardService] Active bonus skill 701 level 2 is no offer reward"));
    EXPECT_TRUE(logs.Has("[OfferRewardService] Active bonus skill 611 level 1 was paid when it was bought"));
}

TEST(OfferRewardServiceTest, AnAutoMergeRewardUnlocksTheSwitchAndStartsOnlyWhenTheSettingIsOn) {
    for (const bool settingOn : {false, true}) {
        RewardRig rig;
        // The recorder has to be listening before CreditBonus, because the unlock signal is fired
        // during that call.
        RecordingSignalLog log(*rig.Bus);
        log.Record<SignalUnclockAutoMergeSwitcher>("unlock");
        rig.Settings->Settings->AutoMerge = settingOn;
        rig.Service->CreditBonus(617, 1);
        EXPECT_TRUE(rig.Switchable->skillsVo.front().isAvailable);
        EXPECT_EQ(log.Lines, std::vector<std::string>{"unlock"});
        // The setting decides just this step. With it off, the entry is still made available and
        // the unlock signal still goes out once, but the manager is not asked to start the skill.
        EXPECT_EQ(rig.Manager->Enabled.size(), settingOn ? 1u : 0u) << settingOn;
        EXPECT_EQ(rig.Posted(), Commands{});
    }
}

TEST(OfferRewardServiceTest, TheSceneEndTakesOffTheRunningSkillsAnIncomeRewardStarted) {
    RewardRig rig;
    // CreditBonus posts a command and no system runs here to act on it, so the running skill is
    // set up by hand. Skill 505 was not credited through the strategy, so disposing it must leave
    // that one applied.
    SkillEntity* running = rig.World->skill().CreateEntity();
    running->AddId(502);
    running->isApply(true);
    SkillEntity* other = rig.World->skill().CreateEntity();
    other->AddId(505);
    other->isApply(true);
    rig.Service->CreditBonus(502, 3);
    rig.Income->Dispose();
    EXPECT_FALSE(running->isApply());
    EXPECT_TRUE(other->isApply());
}

TEST(OfferRewardServiceTest, TwoStrategiesOfOneKindAreRefused) {
    RewardRig rig;
    // The rig's own service was already built from the five strategies; the constructor below gets
    // the list with two income strategies and must throw rather than let one replace the other.
    rig.Strategies.push_back(std::make_shared<OfferIncomeMultiplicatorRewardStrategy>(rig.World));
    EXPECT_THROW(OfferRewardService(rig.Offers, rig.SkillsTable, rig.Strategies), core::ArgumentException);
}

// The demo pack's offers give real rewards: every item names a skill row of a
// kind an offer reward has, with the variables that kind reads.
TEST(OfferRewardServiceTest, EveryOfferItemOfTheContentPackIsAReward) {
    const ContentLoader loader(std::string(TINDREL_SOURCE_DIR) + "/content");
    // Supplies the world and the income and auto merge strategies. The hard currency, time warp
    // and lootbox strategies are built anew so that they read the pack's variables instead of the
    // rig's.
    RewardRig rig;
    auto variables = loader.Load<SkillsVariablesDatabase>();
    std::vector<std::shared_ptr<IOfferRewardStrategy>> strategies = {
        rig.Income, std::make_shared<OfferHardRewardStrategy>(rig.World, variables),
        std::make_shared<OfferTimeWarpRewardStrategy>(rig.World, variables), rig.AutoMerge,
        std::make_shared<OfferLootboxRewardStrategy>(rig.World, variables)};
    auto offers = loader.Load<OfferSettingsDatabase>();
    OfferRewardService service(offers, loader.Load<SkillsDatabase>(), strategies);
    // An empty offer list would let the loops below pass without checking anything.
    ASSERT_FALSE(offers->OfferSettingsVos().empty());
    for (const OfferSettingsVo& offer : offers->OfferSettingsVos()) {
        for (const OfferItemVo& item : offer.Items) {
            // Starts at 0 so that a lookup that throws also fails the check for a positive amount.
            int64_t amount = 0;
            EXPECT_NO_THROW(amount = service.GetOfferIterRewardAmount(item)) << offer.Key << " " << item.Key;
            EXPECT_GT(amount, 0) << offer.Key << " " << item.Key;
        }
        EXPECT_NO_THROW(service.CreditOfferRewards(offer.Key)) << offer.Key;
    }
}

}  // namespace
}  // namespace tindrel::testing
