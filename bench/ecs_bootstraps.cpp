// Both bootstraps idling with a realistic world, and one server-clock second with
// fifty running timers, measured in time and heap allocations per frame.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ecs/bootstrap/MainBootstrap.h"
#include "ecs/factories/CardExtensions.h"
#include "ecs/factories/ItemExtensions.h"
#include "ecs/factories/LootboxExtensions.h"
#include "ecs/factories/ParameterExtensions.h"
#include "ecs/factories/SkillExtension.h"
#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Card/CardEventSystems.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Game/GameContext.h"
#include "ecs/generated/Item/ItemContext.h"
#include "ecs/generated/Item/ItemEventSystems.h"
#include "ecs/generated/Jackpot/JackpotContext.h"
#include "ecs/generated/Jackpot/JackpotEventSystems.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/generated/Lootbox/LootboxEventSystems.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Parameter/ParameterEventSystems.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/generated/Skill/SkillEventSystems.h"
#include "ecs/systems/DestroyedCleaner.h"
#include "ecs/timers/ATimerReplacedSystem.h"
#include "ecs/timers/ATimerSystem.h"
#include "ecs/timers/access/CardTimerComponentAccess.h"
#include "ecs/timers/access/CardTimerTimeLeftComponentAccess.h"
#include "ecs/timers/access/LootboxTimerComponentAccess.h"
#include "ecs/timers/access/LootboxTimerTimeLeftComponentAccess.h"
#include "ecs/timers/access/SkillTimerComponentAccess.h"
#include "ecs/timers/access/SkillTimerTimeLeftComponentAccess.h"
#include "platform/rx/ReactiveProperty.h"

// --- allocation counting -------------------------------------------------------

namespace {
std::atomic<int64_t> gAllocations{0};
std::atomic<int64_t> gAllocatedBytes{0};
}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    gAllocatedBytes.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    gAllocatedBytes.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Kept out of line: inlined into callers, the compiler would pair each new-expression with free().
__attribute__((noinline)) void operator delete(void* memory) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete[](void* memory) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace tindrel {
namespace {

// A server clock the benchmark moves by hand.
class BenchClock final : public ITimeProvider {
public:
    const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeMM() const override { return _ms; }
    const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeS() const override { return _s; }
    float DeltaTime() const override { return 0.016f; }
    void AdvanceSecond() {
        _ms.SetValue(_ms.Value() + 1000);
        _s.SetValue(_ms.Value() / 1000);
    }

private:
    rx::ReactiveProperty<int64_t> _ms{1'000'000'000};
    rx::ReactiveProperty<int64_t> _s{1'000'000};
};

// The six installed timer systems, as the progression rules will write them.
template <class TEntity, class TTimerAccess>
class TimerDriver final : public ATimerSystem<TEntity> {
public:
    TimerDriver(ecs::Context<TEntity>& context, std::shared_ptr<ITimeProvider> clock)
        : ATimerSystem<TEntity>(std::make_shared<TTimerAccess>(), context, std::move(clock)) {}
};

template <class TEntity, class TTimerAccess, class TTimeLeftAccess>
class TimeLeftSystem final : public ATimerReplacedSystem<TEntity> {
public:
    TimeLeftSystem(ecs::Context<TEntity>& context, std::shared_ptr<ITimeProvider> clock)
        : ATimerReplacedSystem<TEntity>(context, std::make_shared<TTimerAccess>(), std::make_shared<TTimeLeftAccess>(),
                                        std::move(clock)) {}
};

// Views that follow the timers and the currencies, so the event systems deliver.
class CountingListener final : public ICardTimerTimeLeftListener,
                               public ILootboxTimerTimeLeftListener,
                               public ISkillTimerTimeLeftListener,
                               public ICurrencyAmountListener {
public:
    void OnTimerTimeLeft(CardEntity&, int64_t) override { ++Calls; }
    void OnTimerTimeLeft(LootboxEntity&, int64_t) override { ++Calls; }
    void OnTimerTimeLeft(SkillEntity&, int64_t) override { ++Calls; }
    void OnCurrencyAmount(ItemEntity&, const mpz_class&) override { ++Calls; }
    int64_t Calls = 0;
};

template <class T>
std::shared_ptr<T> Unowned(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<T>{}, &object);
}

template <class TContext, class TEntity>
std::shared_ptr<ecs::ISystem> Cleaner(TContext& context, const ecs::Matcher& destroyed) {
    return std::make_shared<DestroyedCleaner<TContext, TEntity>>(context, destroyed);
}

struct World {
    explicit World(bool withTimers) {
        for (int id = 1; id <= 50; ++id) {
            CardSettingsVo row;
            row.Id = id;
            row.Name = "Card";
            row.MaxLevel = 10;
            CardEntity* card = CardExtensions::CreateCard(contexts.card(), row);
            CardExtensions::UpdateState(*card, ECardState::Available);
            if (withTimers && id <= 20) {
                card->AddTimer(1'000'000 + 100'000 + id);
                card->AddCardTimerTimeLeftListener(&listener);
            }
        }
        for (int id = 1; id <= 20; ++id) {
            SkillEntity* skill = SkillExtension::CreateSkill(contexts.skill(), id, 1, ESkillStrategy::DefaultLimited);
            skill->isApply(true);
            if (withTimers) {
                skill->AddTimer(1'000'000 + 100'000 + id);
                skill->AddSkillTimerTimeLeftListener(&listener);
            }
        }
        for (int id = 1; id <= 10; ++id) {
            LootboxSettingsVo row;
            row.Id = id;
            row.MaxAvailable = 5;
            row.Cooldown = id == 1 ? 3'600'000 : 0;
            LootboxEntity* lootbox = LootboxExtensions::CreateLootbox(contexts.lootbox(), row);
            if (withTimers) {
                lootbox->AddTimer(1'000'000 + 100'000 + id);
                lootbox->AddLootboxTimerTimeLeftListener(&listener);
            }
        }
        for (int type = 0; type <= 7; ++type) {
            ParameterExtensions::CreateParameter(contexts.parameter(), static_cast<EParameterType>(type), 0, 1);
        }
        for (ECurrencyType type : {ECurrencyType::Soft, ECurrencyType::Hard, ECurrencyType::Science}) {
            ItemExtensions::CreateCurrency(contexts.item(), type, mpz_class(1000))->AddCurrencyAmountListener(&listener);
        }
        contexts.game().isActive(true);
        contexts.jackpot().SetJackpotPool(0);
        contexts.jackpot().SetJackpotActualPool(0);
        contexts.jackpot().SetJackpotPoolIntervalPart(0);
        contexts.jackpot().SetJackpotLastWinTimeS(0);

        project = std::make_unique<MainBootstrap>(
            "ProjectContext",
            std::vector<std::shared_ptr<ecs::IContext>>{Unowned<ecs::IContext>(contexts.item()),
                                                        Unowned<ecs::IContext>(contexts.command()),
                                                        Unowned<ecs::IContext>(contexts.action()),
                                                        Unowned<ecs::IContext>(contexts.card()),
                                                        Unowned<ecs::IContext>(contexts.skill()),
                                                        Unowned<ecs::IContext>(contexts.parameter()),
                                                        Unowned<ecs::IContext>(contexts.lootbox())},
            std::vector<std::shared_ptr<ecs::ISystem>>{
                Cleaner<CommandContext, CommandEntity>(contexts.command(), CommandMatcher::Destroyed()),
                Cleaner<ActionContext, ActionEntity>(contexts.action(), ActionMatcher::Destroyed()),
                Cleaner<ItemContext, ItemEntity>(contexts.item(), ItemMatcher::Destroyed()),
                Cleaner<CardContext, CardEntity>(contexts.card(), CardMatcher::Destroyed()),
                Cleaner<SkillContext, SkillEntity>(contexts.skill(), SkillMatcher::Destroyed()),
                Cleaner<LootboxContext, LootboxEntity>(contexts.lootbox(), LootboxMatcher::Destroyed())},
            std::vector<std::shared_ptr<IStartable>>{}, std::vector<std::shared_ptr<IResetable>>{});

        std::vector<std::shared_ptr<ecs::ISystem>> gameSystems;
        if (withTimers) {
            auto skillDriver = std::make_shared<TimerDriver<SkillEntity, SkillTimerComponentAccess>>(contexts.skill(), clock);
            auto coachDriver = std::make_shared<TimerDriver<CardEntity, CardTimerComponentAccess>>(contexts.card(), clock);
            auto lootboxDriver =
                std::make_shared<TimerDriver<LootboxEntity, LootboxTimerComponentAccess>>(contexts.lootbox(), clock);
            drivers = {skillDriver, coachDriver, lootboxDriver};
            // The install order: skill driver (100), coach pair (300, time left first), lootbox pair, then the
            // skill time left in the low list.
            gameSystems.push_back(skillDriver);
            gameSystems.push_back(std::make_shared<TimeLeftSystem<CardEntity, CardTimerComponentAccess,
                                                                  CardTimerTimeLeftComponentAccess>>(contexts.card(), clock));
            gameSystems.push_back(coachDriver);
            gameSystems.push_back(lootboxDriver);
            gameSystems.push_back(std::make_shared<TimeLeftSystem<LootboxEntity, LootboxTimerComponentAccess,
                                                                  LootboxTimerTimeLeftComponentAccess>>(contexts.lootbox(), clock));
            gameSystems.push_back(std::make_shared<TimeLeftSystem<SkillEntity, SkillTimerComponentAccess,
                                                                  SkillTimerTimeLeftComponentAccess>>(contexts.skill(), clock));
        }
        gameSystems.push_back(std::make_shared<ItemEventSystems>(contexts.item()));
        gameSystems.push_back(std::make_shared<CardEventSystems>(contexts.card()));
        gameSystems.push_back(std::make_shared<SkillEventSystems>(contexts.skill()));
        gameSystems.push_back(std::make_shared<ParameterEventSystems>(contexts.parameter()));
        gameSystems.push_back(std::make_shared<LootboxEventSystems>(contexts.lootbox()));
        gameSystems.push_back(std::make_shared<JackpotEventSystems>(contexts.jackpot()));
        gameSystems.push_back(Cleaner<GameContext, GameEntity>(contexts.game(), GameMatcher::Destroyed()));
        gameSystems.push_back(Cleaner<JackpotContext, JackpotEntity>(contexts.jackpot(), JackpotMatcher::Destroyed()));
        game = std::make_unique<MainBootstrap>(
            "GameContext",
            std::vector<std::shared_ptr<ecs::IContext>>{Unowned<ecs::IContext>(contexts.game()),
                                                        Unowned<ecs::IContext>(contexts.action()),
                                                        Unowned<ecs::IContext>(contexts.jackpot())},
            std::move(gameSystems), std::vector<std::shared_ptr<IStartable>>{}, std::vector<std::shared_ptr<IResetable>>{});

        for (const auto& driver : drivers) driver->Initialize();
        project->Initialize();
        game->Initialize();
        // Reach the steady state: first time-left values made, buffers grown.
        for (int i = 0; i < 3; ++i) {
            clock->AdvanceSecond();
            Frame();
        }
    }

    ~World() {
        for (const auto& driver : drivers) driver->Dispose();
        game->Dispose();
        project->Dispose();
    }

    void Frame() {
        project->Tick();
        game->Tick();
        project->LateTick();
        game->LateTick();
    }

    Contexts contexts;
    CountingListener listener;
    std::shared_ptr<BenchClock> clock = std::make_shared<BenchClock>();
    std::vector<std::shared_ptr<ServerTimeEverySecondExecuteSystem>> drivers;
    std::unique_ptr<MainBootstrap> project;
    std::unique_ptr<MainBootstrap> game;
};

void ReportAllocations(benchmark::State& state, int64_t allocations, int64_t bytes) {
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["bytes_per_frame"] = benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

void BM_BootstrapsIdleFrame(benchmark::State& state) {
    World world(false);
    const int64_t allocationsBefore = gAllocations.load();
    const int64_t bytesBefore = gAllocatedBytes.load();
    for (auto _ : state) world.Frame();
    ReportAllocations(state, gAllocations.load() - allocationsBefore, gAllocatedBytes.load() - bytesBefore);
}
BENCHMARK(BM_BootstrapsIdleFrame);

// One frame in which the server clock moved: 50 timers re-announced and recomputed,
// 50 time-left events delivered.
void BM_TimerSecondFrame(benchmark::State& state) {
    World world(true);
    const int64_t callsBefore = world.listener.Calls;
    const int64_t allocationsBefore = gAllocations.load();
    const int64_t bytesBefore = gAllocatedBytes.load();
    for (auto _ : state) {
        world.clock->AdvanceSecond();
        world.Frame();
    }
    ReportAllocations(state, gAllocations.load() - allocationsBefore, gAllocatedBytes.load() - bytesBefore);
    state.counters["events_per_frame"] =
        benchmark::Counter(static_cast<double>(world.listener.Calls - callsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TimerSecondFrame);

}  // namespace
}  // namespace tindrel
