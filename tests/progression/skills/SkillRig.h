#pragma once

#include <gmpxx.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/currencies/CrossSceneManager.h"
#include "economy/currencies/CurrenciesService.h"
#include "economy/offline/IOfflineEarningService.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/services/ILootboxService.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/economy/IncomeSettings.h"
#include "foundation/content/skills/SkillsDatabase.h"
#include "foundation/content/skills/SkillsVariablesDatabase.h"
#include "foundation/interfaces/IBoxManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/settings/SwitchableSkillsSettings.h"
#include "foundation/signals/SignalAutoMergeTrigger.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "foundation/signals/SignalRemoveSkill.h"
#include "foundation/signals/SignalUseSkill.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "progression/skills/ParameterService.h"
#include "progression/skills/SkillService.h"
#include "progression/skills/strategies/AddLootboxStrategy.h"
#include "progression/skills/strategies/AutoMergeStrategy.h"
#include "progression/skills/strategies/CurrencyAccrualStrategy.h"
#include "progression/skills/strategies/DefaultLimitedSkillStrategy.h"
#include "progression/skills/strategies/DefaultSkillStrategy.h"
#include "progression/skills/strategies/DropBoxStrategy.h"
#include "progression/skills/strategies/TimeTravelOfferStrategy.h"
#include "progression/skills/strategies/TimeTravelStrategy.h"
#include "tests/progression/skills/ParameterHandlers.h"
#include "tests/support/economy/SmallWorld.h"
#include "tests/support/foundation/ManualTimeProvider.h"

namespace tindrel::testing {

// Both AddBoxQueue overloads add one entry per call, so a skill that drops several boxes shows up
// as that many entries: skill 3 at level 1 has Amount 3 and leaves three.
class RecordingBoxManager final : public IBoxManager {
public:
    // No Box is created, so the caller gets null and has to cope without one.
    std::shared_ptr<Box> AddBoxQueue(PlayerProfile&, BoxType type) override {
        Queued.push_back(type);
        return nullptr;
    }
    // The integer argument is dropped, so a test cannot tell from Queued which overload was called
    // or with what number.
    std::shared_ptr<Box> AddBoxQueue(PlayerProfile&, int32_t, BoxType type) override {
        Queued.push_back(type);
        return nullptr;
    }
    void AddBox(PlayerProfile&, std::shared_ptr<Box>) override {}
    std::vector<BoxType> Queued;
};

// Splits a time warp into two things a test can check: Spans holds the seconds that were asked
// for, and the payout is a fixed sum that does not depend on them. Skill 4 therefore leaves 30 in
// Spans and adds 1234 to the soft balance.
class FixedOfflineEarning final : public IOfflineEarningService {
public:
    Currency FastForward(int64_t seconds, PlayerProfile&) override {
        Spans.push_back(seconds);
        return Currency(ECurrencyType::Soft, Coins);
    }
    // Paid in full on each call, so two warps in one test would add 2468.
    mpz_class Coins = 1234;
    std::vector<int64_t> Spans;
};

class RecordingLootboxService final : public ILootboxService {
public:
    void ShowLootboxInfo(int32_t) override {}
    void BuyLootbox(int32_t) override {}
    void OpenLootbox(int32_t) override {}
    void SetStockRefreshTime(int64_t) override {}
    std::string StockRefreshTimeLeft() const override { return {}; }
    // Kind and amount are joined into one text, so kind 4 with amount 3 is recorded as "4x3" and a
    // swap of the two arguments would show as "3x4".
    void AddLootbox(int32_t lootboxId, int32_t amount) override {
        Added.push_back(std::to_string(lootboxId) + "x" + std::to_string(amount));
    }
    std::vector<std::string> Added;
};

// The skills of the tests:
//  1 Default: income x+0.5, speed +2 (level 2: income x+1)
//  2 DefaultLimited: speed x+0.25; level 1 Duration 600 / MaxDuration 1800, level 2 900 / 300
//  3 DropBox: level 1 "G" x3, level 2 "Gold" x1
//  4 TimeTravel 30 s; 5 CurrencyAccrual Hard 5; 6 AutoMerge; 7 OfferAutoMerge; 8 AddLootbox kind 4 x3
//  15 TimeTravelOffer of 2 hours; 9 DefaultLimited without variables; 10..14 Default rows for the strength texts
//  20, 21 at level 3: a status's offline and income skills; 22 DefaultLimited income x+0.5 for 5 s
inline constexpr const char* kSkillsTable = R"({"skills":[
  {"id":1,"skillName":"coach","level":1,"skillStrategy":0,"parametersVo":[{"type":1,"operationType":1,"value":0.5},{"type":0,"operationType":0,"value":2}]},
  {"id":1,"skillName":"coach","level":2,"skillStrategy":0,"parametersVo":[{"type":1,"operationType":1,"value":1}]},
  {"id":2,"skillName":"boost","level":1,"skillStrategy":1,"parametersVo":[{"type":0,"operationType":1,"value":0.25}]},
  {"id":2,"skillName":"boost","level":2,"skillStrategy":1,"parametersVo":[{"type":0,"operationType":1,"value":0.25}]},
  {"id":3,"skillName":"boxes","level":1,"skillStrategy":2,"parametersVo":[]},
  {"id":3,"skillName":"boxes","level":2,"skillStrategy":2,"parametersVo":[]},
  {"id":4,"skillName":"warp","level":1,"skillStrategy":3,"parametersVo":[]},
  {"id":5,"skillName":"valtor","level":1,"skillStrategy":4,"parametersVo":[]},
  {"id":6,"skillName":"automerge","level":1,"skillStrategy":6,"parametersVo":[]},
  {"id":7,"skillName":"offer automerge","level":1,"skillStrategy":7,"parametersVo":[]},
  {"id":8,"skillName":"lootboxes","level":1,"skillStrategy":8,"parametersVo":[]},
  {"id":15,"skillName":"warp offer","level":1,"skillStrategy":5,"parametersVo":[]},
  {"id":9,"skillName":"no variables","level":1,"skillStrategy":1,"parametersVo":[{"type":0,"operationType":0,"value":1}]},
  {"id":20,"skillName":"status offline","level":3,"skillStrategy":0,"parametersVo":[{"type":3,"operationType":1,"value":0.5}]},
  {"id":21,"skillName":"status income","level":3,"skillStrategy":0,"parametersVo":[{"type":1,"operationType":1,"value":0.25}]},
  {"id":22,"skillName":"short income boost","level":1,"skillStrategy":1,"parametersVo":[{"type":1,"operationType":1,"value":0.5}]},
  {"id":10,"skillName":"t","level":1,"skillStrategy":0,"parametersVo":[{"type":1,"operationType":1,"value":0.25},{"type":0,"operationType":0,"value":2}]},
  {"id":11,"skillName":"t","level":1,"skillStrategy":0,"parametersVo":[{"type":1,"operationType":1,"value":0.125}]},
  {"id":12,"skillName":"t","level":1,"skillStrategy":0,"parametersVo":[{"type":1,"operationType":1,"value":-0.1}]},
  {"id":13,"skillName":"t","level":1,"skillStrategy":0,"parametersVo":[{"type":0,"operationType":0,"value":0}]},
  {"id":14,"skillName":"t","level":1,"skillStrategy":0,"parametersVo":[{"type":0,"operationType":0,"value":-1.5}]}
]})";

// Values are strings even where they hold numbers. Rows are found by skill id and level together,
// which is why skill 2 can have a Duration below its MaxDuration at level 1 (600 and 1800) and
// above it at level 2 (900 and 300). Skill 9 has no row here on purpose of the failure test: its
// strategy needs variables, so applying it throws.
inline constexpr const char* kSkillVariablesTable = R"({"variables":[
  {"skillId":2,"level":1,"variables":[{"key":"Duration","value":"600"},{"key":"MaxDuration","value":"1800"}]},
  {"skillId":2,"level":2,"variables":[{"key":"Duration","value":"900"},{"key":"MaxDuration","value":"300"}]},
  {"skillId":22,"level":1,"variables":[{"key":"Duration","value":"5"},{"key":"MaxDuration","value":"60"}]},
  {"skillId":15,"level":1,"variables":[{"key":"Hours","value":"2"}]},
  {"skillId":3,"level":1,"variables":[{"key":"BoxType","value":"G"},{"key":"Amount","value":"3"}]},
  {"skillId":3,"level":2,"variables":[{"key":"BoxType","value":"Gold"},{"key":"Amount","value":"1"}]},
  {"skillId":4,"level":1,"variables":[{"key":"Seconds","value":"30"}]},
  {"skillId":5,"level":1,"variables":[{"key":"CurrencyType","value":"1"},{"key":"Amount","value":"5"}]},
  {"skillId":8,"level":1,"variables":[{"key":"LootBoxId","value":"4"},{"key":"Amount","value":"3"}]}
]})";

// The skill service with every strategy over a small world of neutral parameters,
// soft and hard balances, and recording neighbours.
struct SkillRig {
    // Has to stay the first member: members are initialised in declaration order, and the
    // initialiser of Parameters below already uses World.World.
    SmallWorld World;
    // One bus is shared by the skill service, the currencies and the strategies that take it, so a
    // test can fire or record signals here and reach them.
    std::shared_ptr<di::SignalBus> Bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<rx::Scheduler> Scheduler = std::make_shared<rx::Scheduler>();
    // Time moves only when a test sets or advances it, which makes timer ends exact numbers.
    std::shared_ptr<ManualTimeProvider> Time = std::make_shared<ManualTimeProvider>(1000 * 1000);
    // The same profile goes to the currencies and to several strategies, so a change made by a
    // test, such as setting MaxUnitLevel, is seen by the next skill applied.
    std::shared_ptr<PlayerProfile> Profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<ParameterService> Parameters =
        std::make_shared<ParameterService>(AllParameterHandlers(World.World));
    std::shared_ptr<SkillsDatabase> Skills = SkillsDatabase::ReadJson(kSkillsTable);
    std::shared_ptr<SkillsVariablesDatabase> Variables = SkillsVariablesDatabase::ReadJson(kSkillVariablesTable);
    // The three recorders are held by their concrete types, so that a test can read Queued, Spans
    // and Added, which the interfaces do not offer.
    std::shared_ptr<RecordingBoxManager> Boxes = std::make_shared<RecordingBoxManager>();
    std::shared_ptr<FixedOfflineEarning> Offline = std::make_shared<FixedOfflineEarning>();
    std::shared_ptr<RecordingLootboxService> Lootboxes = std::make_shared<RecordingLootboxService>();
    std::shared_ptr<SwitchableSkillsSettings> Switchable = std::make_shared<SwitchableSkillsSettings>(
        std::vector<SwitchableSkillsVo>{{5, ESwitchableSkillType::AutoMerge, 6, 1, "automerge", true}});
    std::shared_ptr<IncomeSettings> Income =
        ContentLoader::Read<IncomeSettings>(R"({"_maxPlaces":4,"_lapDistance":100,"_levels":[]})");
    // These three stay null until the constructor body fills them, because they are built after
    // the signals are declared and the currencies added.
    std::shared_ptr<CurrenciesService> Currencies;
    std::shared_ptr<AutoMergeStrategy> AutoMerge;
    std::shared_ptr<SkillService> Service;

    SkillRig() {
        // The signals are declared before an object that receives the bus is built, and before a
        // test can fire or record one of them.
        Bus->DeclareSignal<SignalRemoveSkill>();
        Bus->DeclareSignal<SignalUseSkill>();
        Bus->DeclareSignal<SignalAutoMergeTrigger>();
        Bus->DeclareSignal<SignalOfflineEarningClaimed>();
        // Both balances start at 0, so after a skill has run the balance equals what was accrued,
        // for example 5 for one use of skill 5.
        World.AddCurrency(ECurrencyType::Soft, 0);
        World.AddCurrency(ECurrencyType::Hard, 0);
        Currencies = std::make_shared<CurrenciesService>(Profile, std::make_shared<CrossSceneManager>(Bus), Bus,
                                                         World.World);
        // Must come before the Strategies() call below, which puts this pointer into its list; the
        // other way round the list would hold a null.
        AutoMerge = std::make_shared<AutoMergeStrategy>(Profile, Bus, Switchable, World.World, Scheduler);
        // Built last, as it takes the finished strategies and the skills table. Tests call Apply
        // on it straight away, so Initialize belongs to the construction.
        Service = std::make_shared<SkillService>(Bus, World.World, Strategies(), Skills);
        Service->Initialize();
    }

    // Needs Currencies and AutoMerge to be set. Each call makes new strategy objects except for
    // AutoMerge, which is shared between calls. Strategy numbers 0 to 6 and 8 of the skills table
    // are covered; number 7 has no entry, so skill 7 is found in the table and still fails to
    // apply.
    std::vector<std::shared_ptr<ISkillStrategy>> Strategies() {
        return {std::make_shared<DefaultSkillStrategy>(World.World, Parameters),
                std::make_shared<DefaultLimitedSkillStrategy>(World.World, Time, Parameters, Variables),
                std::make_shared<DropBoxStrategy>(Profile, Boxes, Variables),
                std::make_shared<TimeTravelStrategy>(Profile, Offline, Currencies, Variables),
                std::make_shared<CurrencyAccrualStrategy>(Variables, Currencies),
                std::make_shared<TimeTravelOfferStrategy>(Profile, Bus, Income, Variables),
                AutoMerge,
                std::make_shared<AddLootboxStrategy>(Variables, Lootboxes)};
    }

    // Gives null when no skill entity carries the id, which is how tests check that a skill was
    // never created or has been cleaned up.
    SkillEntity* Skill(int32_t id) const { return ContextsExtensions::GetEntityWithId(World.World->skill(), id); }
    std::string Multiplier(EParameterType type) const { return World.Parameter(type).multiplier()->Value.ToString(); }
    std::string Add(EParameterType type) const { return World.Parameter(type).add()->Value.ToString(); }
    // Reads the amount stored on the currency's entity, so it shows what the strategies really
    // credited and not what they were asked for.
    mpz_class Balance(ECurrencyType type) const { return Currencies->GetCurrency(type).currencyAmount()->Value; }
};

}  // namespace tindrel::testing
