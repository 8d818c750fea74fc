#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ecs/factories/SkillExtension.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/generated/Skill/SkillEntity.h"
#include "ecs/services/ISkillService.h"
#include "economy/board/DragResolver.h"
#include "economy/currencies/CurrenciesService.h"
#include "economy/offline/OfflineEarningManager.h"
#include "economy/offline/OfflineEarningService.h"
#include "economy/parameters/BonusCatService.h"
#include "economy/shop/PurchaseManager.h"
#include "foundation/content/economy/IncomeSettings.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/OfflineEarningDatabase.h"
#include "foundation/services/WindowTypes.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "foundation/signals/SignalRemoveSkill.h"
#include "foundation/signals/SignalScheduleOfflineEarningsNotification.h"
#include "foundation/signals/SignalSyncTime.h"
#include "foundation/signals/SignalTimeUpdated.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/DataService.h"
#include "platform/engine/HeadlessReachability.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "progression/skills/ParameterService.h"
#include "progression/skills/parameters/AdditionalHangarsParameterImpls.h"
#include "progression/skills/parameters/CatShopDiscountEarningParameterImpls.h"
#include "progression/skills/parameters/IncomeParameterImpls.h"
#include "progression/skills/parameters/MapLocationIncomeEarningParameterImpls.h"
#include "progression/skills/parameters/OfflineEarningParameterImpls.h"
#include "progression/skills/parameters/SpeedParameterImpls.h"
#include "progression/skills/parameters/TrackEarningCritAmountParameterImpls.h"
#include "progression/skills/parameters/TrackEarningCritChanceParameterImpls.h"
#include "tests/support/economy/EconomyWorld.h"
#include "tests/support/economy/RecordingPopUpQueue.h"
#include "tests/support/foundation/ManualTimeProvider.h"

namespace tindrel::testing {
namespace {

// The skill service's part in this session, on the real parameter service: a
// skill adds its parameter changes while it runs and takes them back when it is
// removed, also on SignalRemoveSkill. A skill with a duration carries a timer.
class TableSkillService final : public ISkillService {
public:
    struct Row {
        std::vector<ParameterVo> Parameters;
        int64_t Duration = 0;  // 0: no timer
    };

    TableSkillService(std::shared_ptr<Contexts> contexts, std::shared_ptr<IParameterService> parameters,
                      std::shared_ptr<ManualTimeProvider> clock, di::SignalBus& bus)
        : _contexts(std::move(contexts)), _parameters(std::move(parameters)), _clock(std::move(clock)) {
        _removals = bus.Subscribe<SignalRemoveSkill>([this](const SignalRemoveSkill& s) { Remove(*s.Skill); });
    }

    SkillEntity* Apply(int32_t id, int32_t level) override {
        const Row& row = Rows.at(id);
        SkillEntity* skill = SkillExtension::CreateSkill(_contexts->skill(), id, level, ESkillStrategy::DefaultLimited);
        for (const ParameterVo& parameter : row.Parameters) _parameters->Add(parameter);
        if (row.Duration > 0) {
            skill->AddTimer(_clock->NetworkTimeS().Value() + row.Duration);
            skill->AddTimerTimeLeft(row.Duration);
        }
        skill->isApply(true);
        return skill;
    }
    void Remove(SkillEntity& skill) override {
        Removed.push_back(skill.id()->Value);
        for (const ParameterVo& parameter : Rows.at(skill.id()->Value).Parameters) _parameters->Remove(parameter);
        skill.isApply(false);
        skill.isDestroyed(true);
    }
    std::optional<std::string> GetSkillPower(int32_t, int32_t) override { return std::nullopt; }

    std::map<int32_t, Row> Rows;
    std::vector<int32_t> Removed;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<IParameterService> _parameters;
    std::shared_ptr<ManualTimeProvider> _clock;
    rx::Disposable _removals;
};

std::shared_ptr<ParameterService> RealParameters(const std::shared_ptr<Contexts>& world) {
    return std::make_shared<ParameterService>(std::vector<std::shared_ptr<IParameterImpl>>{
        std::make_shared<SpeedParameterImpls>(world), std::make_shared<IncomeParameterImpls>(world),
        std::make_shared<CatShopDiscountEarningParameterImpls>(world), std::make_shared<OfflineEarningParameterImpls>(world),
        std::make_shared<TrackEarningCritAmountParameterImpls>(world),
        std::make_shared<TrackEarningCritChanceParameterImpls>(world),
        std::make_shared<MapLocationIncomeEarningParameterImpls>(world),
        std::make_shared<AdditionalHangarsParameterImpls>(world)});
}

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
    auto parameters = RealParameters(world.contexts);
    auto bonusCats = std::make_shared<BonusCatService>(world.bus, world.contexts, world.profile, world.income);
    bonusCats->InitializeAfterLoad();
    auto offlineService = std::make_shared<OfflineEarningService>(world.bus, world.contexts, bonusCats, world.income);
    offlineService->InitializeAfterLoad();
    TableSkillService skills(world.contexts, parameters, clock, *world.bus);
    skills.Rows[7] = {{ParameterVo(EParameterType::Income, EOperationType::Multiply, 1.0f)}, 600};
    skills.Rows[8] = {{ParameterVo(EParameterType::Speed, EOperationType::Add, 10.0f)}, 1800};
    skills.Rows[9] = {{ParameterVo(EParameterType::OfflineEarning, EOperationType::Multiply, 0.5f)}, 0};
    skills.Rows[10] = {{ParameterVo(EParameterType::CatShopDiscount, EOperationType::Multiply, -0.5f)}, 0};

    auto settings = std::make_shared<OfflineEarningDatabase>();
    settings->SetOfflineEarningVo(OfflineEarningVo{60, 7200, 2, 3, 50});
    auto popUps = std::make_shared<RecordingPopUpQueue>();
    auto data = std::make_shared<DataService>(std::make_shared<prefs::MemoryPlayerPrefs>());
    OfflineEarningManager offline(data, world.profile, offlineService, popUps, world.bus,
                                  std::make_shared<FixedTutorial>(), settings, clock,
                                  std::make_shared<engine::HeadlessReachability>());
    offline.Initialize();
    // The server clock answers a sync at once; the reward service credits the claim.
    auto serverClock = world.bus->Subscribe<SignalSyncTime>([&] { world.bus->Fire(SignalTimeUpdated{}); });
    auto rewards = world.bus->Subscribe<SignalOfflineEarningClaimed>([&](const SignalOfflineEarningClaimed& s) {
        world.currencies->Addition(Currency(ECurrencyType::Soft, s.Amount));
    });
    mpz_class incomePerSecond;
    auto income = bonusCats->OnIncomePerS().Subscribe([&](const mpz_class& value) { incomePerSecond = value; });

    // Play: two units on the track, four skills in force.
    world.dragResolver->Use(world.PlaceUnit(3, 0));
    world.dragResolver->Use(world.PlaceUnit(2, 1));
    bonusCats->RecalculateParameters();
    EXPECT_EQ(incomePerSecond, 42);
    for (int32_t id : {7, 8, 9, 10}) skills.Apply(id, 1);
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
    EXPECT_EQ(skills.Removed, (std::vector<int32_t>{7, 8}));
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

    offline.Dispose();
    bonusCats->Dispose();
}

}  // namespace
}  // namespace tindrel::testing
