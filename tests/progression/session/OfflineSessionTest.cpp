#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/generated/Skill/SkillEntity.h"
#include "ecs/systems/DestroyedCleaner.h"
#include "ecs/timers/access/SkillTimerComponentAccess.h"
#include "ecs/timers/access/SkillTimerTimeLeftComponentAccess.h"
#include "economy/board/DragResolver.h"
#include "economy/currencies/CurrenciesService.h"
#include "economy/offline/OfflineEarningManager.h"
#include "economy/offline/OfflineEarningService.h"
#include "economy/parameters/BonusCatService.h"
#include "economy/rewards/TrivialRewardService.h"
#include "economy/shop/PurchaseManager.h"
#include "foundation/content/economy/IncomeSettings.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/OfflineEarningDatabase.h"
#include "foundation/content/skills/SkillsDatabase.h"
#include "foundation/content/skills/SkillsVariablesDatabase.h"
#include "foundation/interfaces/WindowTypes.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "foundation/signals/SignalRemoveSkill.h"
#include "foundation/signals/SignalScheduleOfflineEarningsNotification.h"
#include "foundation/signals/SignalSyncTime.h"
#include "foundation/signals/SignalTimeUpdated.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/DataService.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/HeadlessReachability.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "progression/skills/ParameterService.h"
#include "progression/skills/SkillService.h"
#include "progression/skills/strategies/DefaultLimitedSkillStrategy.h"
#include "progression/skills/strategies/DefaultSkillStrategy.h"
#include "progression/skills/systems/RemoveSkillSystem.h"
#include "progression/skills/systems/SkillTimerDisableSystem.h"
#include "progression/skills/systems/SkillTimerReplacedSystem.h"
#include "progression/skills/systems/SkillTimerSystem.h"
#include "tests/progression/skills/ParameterHandlers.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyWorld.h"
#include "tests/support/economy/RecordingPopUpQueue.h"
#include "tests/support/foundation/ManualTimeProvider.h"

namespace tindrel::testing {
namespace {

// The skills of the session: 7 doubles profits for 600 s, 8 adds 10 to speeds
// for 1800 s, 9 multiplies the offline amount by 1.5, 10 halves shop prices.
constexpr const char* kSkills = R"({"skills":[
  {"id":7,"skillName":"income boost","level":1,"skillStrategy":1,"parametersVo":[{"type":1,"operationType":1,"value":1}]},
  {"id":8,"skillName":"speed boost","level":1,"skillStrategy":1,"parametersVo":[{"type":0,"operationType":0,"value":10}]},
  {"id":9,"skillName":"offline","level":1,"skillStrategy":0,"parametersVo":[{"type":3,"operationType":1,"value":0.5}]},
  {"id":10,"skillName":"discount","level":1,"skillStrategy":0,"parametersVo":[{"type":2,"operationType":1,"value":-0.5}]}
]})";
constexpr const char* kSkillVariables = R"({"variables":[
  {"skillId":7,"level":1,"variables":[{"key":"Duration","value":"600"},{"key":"MaxDuration","value":"3600"}]},
  {"skillId":8,"level":1,"variables":[{"key":"Duration","value":"1800"},{"key":"MaxDuration","value":"3600"}]}
]})";

// The skill service with the strategies of these skills, and the skill systems of
// the project and game bootstraps in their lists, run once per frame.
struct SessionSkills {
    std::shared_ptr<SkillService> Service;
    ecs::Systems Client;
    ecs::Systems Game;
    ecs::Systems Low;
    ecs::Systems Cleanup;

    SessionSkills(const std::shared_ptr<di::SignalBus>& bus, const std::shared_ptr<Contexts>& world,
                  const std::shared_ptr<IParameterService>& parameters,
                  const std::shared_ptr<ManualTimeProvider>& clock) {
        const auto variables = SkillsVariablesDatabase::ReadJson(kSkillVariables);
        Service = std::make_shared<SkillService>(
            bus, world,
            std::vector<std::shared_ptr<ISkillStrategy>>{
                std::make_shared<DefaultSkillStrategy>(world, parameters),
                std::make_shared<DefaultLimitedSkillStrategy>(world, clock, parameters, variables)},
            SkillsDatabase::ReadJson(kSkills));
        Service->Initialize();
        auto timers = std::make_shared<SkillTimerSystem>(std::make_shared<SkillTimerComponentAccess>(), world, clock);
        Client.Add(std::make_shared<RemoveSkillSystem>(world, Service));
        Game.Add(timers).Add(std::make_shared<SkillTimerDisableSystem>(world));
        Low.Add(std::make_shared<SkillTimerReplacedSystem>(world, std::make_shared<SkillTimerComponentAccess>(),
                                                           std::make_shared<SkillTimerTimeLeftComponentAccess>(), clock));
        Cleanup.Add(std::make_shared<DestroyedCleaner<SkillContext, SkillEntity>>(world->skill(),
                                                                                  SkillMatcher::Destroyed()));
        for (ecs::Systems* list : {&Client, &Game, &Low, &Cleanup}) list->Initialize();
        timers->Initialize();
    }
    ~SessionSkills() { Service->Dispose(); }

    void Frame() {
        for (ecs::Systems* list : {&Client, &Game, &Low}) list->Execute();
        for (ecs::Systems* list : {&Client, &Game, &Low, &Cleanup}) list->Cleanup();
    }
};

// Play with boosts on, leave, come back three hours later and claim. Worked by
// hand on the test table (lap 20): a level-3 unit earns 60 / (20 / 10) = 30 a
// second, a level-2 unit 25 / 2 = 12; the income skill doubles profits for
// 600 s, the speed skill adds 10 to speeds for 1800 s, the offline skill
// multiplies the offline amount by 1.5 and the discount skill halves shop prices.
TEST(OfflineSession, AReturnPaysTheFastForwardedAbsenceOnceAtTheBoostedRates) {
    EconomyWorld world;
    world.InitializeServices();
    world.AddEmptyHangars(6);
    world.bus->DeclareSignal<SignalTimeUpdated>();
    world.bus->DeclareSignal<SignalSyncTime>();
    world.bus->DeclareSignal<SignalRemoveSkill>();
    world.bus->DeclareSignal<SignalOfflineEarningClaimed>();
    world.bus->DeclareSignal<SignalScheduleOfflineEarningsNotification>();
    auto clock = std::make_shared<ManualTimeProvider>(1'700'000'000'000);
    auto parameters = std::make_shared<ParameterService>(AllParameterHandlers(world.contexts));
    auto bonusCats = std::make_shared<BonusCatService>(world.bus, world.contexts, world.profile, world.income);
    bonusCats->InitializeAfterLoad();
    auto offlineService = std::make_shared<OfflineEarningService>(world.bus, world.contexts, bonusCats, world.income);
    offlineService->InitializeAfterLoad();
    SessionSkills skills(world.bus, world.contexts, parameters, clock);
    RecordingSignalLog removals{*world.bus};
    removals.Record<SignalRemoveSkill>("remove",
                                       [](const SignalRemoveSkill& s) { return std::to_string(s.Skill->id()->Value); });
    TrivialRewardService rewards(world.bus, world.currencies);
    rewards.Initialize();

    auto settings = std::make_shared<OfflineEarningDatabase>();
    settings->SetOfflineEarningVo(OfflineEarningVo{60, 7200, 2, 3, 50});
    auto popUps = std::make_shared<RecordingPopUpQueue>();
    auto data = std::make_shared<DataService>(std::make_shared<prefs::MemoryPlayerPrefs>());
    OfflineEarningManager offline(data, world.profile, offlineService, popUps, world.bus,
                                  std::make_shared<FixedTutorial>(), settings, clock,
                                  std::make_shared<engine::HeadlessReachability>());
    offline.Initialize();
    // The server clock answers a sync at once.
    auto serverClock = world.bus->Subscribe<SignalSyncTime>([&] { world.bus->Fire(SignalTimeUpdated{}); });
    mpz_class incomePerSecond;
    auto income = bonusCats->OnIncomePerS().Subscribe([&](const mpz_class& value) { incomePerSecond = value; });

    // Play: two units on the track, four skills in force.
    world.dragResolver->Use(world.PlaceUnit(3, 0));
    world.dragResolver->Use(world.PlaceUnit(2, 1));
    bonusCats->RecalculateParameters();
    EXPECT_EQ(incomePerSecond, 42);
    for (int32_t id : {7, 8, 9, 10}) ASSERT_NE(skills.Service->Apply(id, 1), nullptr);
    skills.Frame();  // the timer systems count the timed skills' seconds left
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(world.contexts->skill(), 7)->timerTimeLeft()->Seconds, 600);
    bonusCats->RecalculateParameters();
    EXPECT_EQ(incomePerSecond, 120 + 50);  // speed 20: 120 / 1 and 50 / 1
    EXPECT_EQ(world.purchaseManager->CalculatePrice(*world.profile, *world.items->Get(1), ECurrencyType::Soft).Value,
              500);
    world.currencies->SetCurrency(ECurrencyType::Soft, 1000);

    // Leave for three hours, capped at two: 600 s at 170, 1800 s at 85 (speed
    // only), then 4800 s at the base 42, all times 1.5.
    world.bus->Fire(SignalAppFocus(false));
    clock->SetSeconds(clock->NetworkTimeS().Value() + 3 * 3600);
    world.bus->Fire(SignalAppFocus(true));
    const mpz_class expected = (mpz_class(600) * 170 + mpz_class(1800) * 85 + mpz_class(4800) * 42) * 3 / 2;
    EXPECT_EQ(offline.OfflineEarnings.Value, expected);
    EXPECT_EQ(popUps->Queued, std::vector<std::string>{"OfflineEarningsWindow"});

    // The timed skills ran out on the way, the shorter first; the others stay on.
    EXPECT_EQ(removals.Lines, (std::vector<std::string>{"remove(7)", "remove(8)"}));
    skills.Frame();  // their timers are past and their entities go, without a second removal
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(world.contexts->skill(), 7), nullptr);
    EXPECT_EQ(BigDecimal::Compare(world.Parameter(EParameterType::Income).multiplier()->Value, 1), 0);
    EXPECT_EQ(BigDecimal::Compare(world.Parameter(EParameterType::Speed).add()->Value, 0), 0);
    EXPECT_TRUE(ContextsExtensions::GetEntityWithId(world.contexts->skill(), 9)->isApply());
    EXPECT_EQ(incomePerSecond, 42);

    // Claimed from the window: paid once, however often the window asks.
    world.bus->Fire(SignalWindowOpen(std::string(WindowTypes::OfflineEarningsWindow)));
    EXPECT_TRUE(offline.ConfirmEarning(OfflineEarningType::None));
    EXPECT_FALSE(offline.ConfirmEarning(OfflineEarningType::None));
    EXPECT_EQ(world.Balance(ECurrencyType::Soft), 1000 + expected);
    world.bus->Fire(SignalAppFocus(true));  // no new absence, nothing more
    EXPECT_EQ(popUps->Queued.size(), 1u);

    rewards.Dispose();
    offline.Dispose();
    bonusCats->Dispose();
}

}  // namespace
}  // namespace tindrel::testing
