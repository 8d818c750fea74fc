// Both bootstraps idling with a realistic world, and one server-clock second with
// a hundred running timers, measured in time and heap allocations per frame
// (counted at the allocator, bench/support; a steady frame that allocates fails
// the benchmark). The skill, coach and lootbox timers run on the progression
// rules' own timer systems. Anchors, measured in the same run: for the idle
// frame, the same bootstraps over empty contexts (an idle frame should cost
// nothing per entity); for the timer second, the idle frame of the same world.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Paired.h"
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
#include "ecs/timers/access/LootboxTimerComponentAccess.h"
#include "ecs/timers/access/LootboxTimerTimeLeftComponentAccess.h"
#include "ecs/timers/access/SkillTimerComponentAccess.h"
#include "ecs/timers/access/SkillTimerTimeLeftComponentAccess.h"
#include "platform/rx/ReactiveProperty.h"
#include "progression/coaches/CoachTimerReplacedSystem.h"
#include "progression/coaches/CoachTimerSystem.h"
#include "progression/lootboxes/systems/LootboxTimerReplacedSystem.h"
#include "progression/lootboxes/systems/LootboxTimerSystem.h"
#include "progression/skills/systems/SkillTimerReplacedSystem.h"
#include "progression/skills/systems/SkillTimerSystem.h"

namespace tindrel {
namespace {

// A server clock the benchmark moves by hand.
class BenchClock final : public ITimeProvider {
public:
    // Both clocks are handed out as references to members, so anything that holds one depends on
    // this clock staying alive. World keeps it in a shared_ptr and gives that same pointer to each
    // timer system.
    const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeMM() const override { return _ms; }
    const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeS() const override { return _s; }
    // A fixed step, unrelated to the two clocks: AdvanceSecond does not change it, and a frame run
    // without AdvanceSecond still reports it.
    float DeltaTime() const override { return 0.016f; }
    // Moves both clocks together by one whole second. From the starting values the milliseconds go
    // from 1'000'000'000 to 1'000'001'000, and the seconds from 1'000'000 to 1'000'001.
    void AdvanceSecond() {
        // Milliseconds go first because the seconds are derived from them. Code that reads both
        // clocks once the second has changed therefore finds them in agreement.
        _ms.SetValue(_ms.Value() + 1000);
        _s.SetValue(_ms.Value() / 1000);
    }

private:
    // The two starting values must describe the same moment: 1'000'000'000 / 1000 = 1'000'000. If
    // they differed, the first AdvanceSecond would make the seconds jump by something other than
    // one.
    rx::ReactiveProperty<int64_t> _ms{1'000'000'000};
    rx::ReactiveProperty<int64_t> _s{1'000'000};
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
    // A running total over all four callbacks, including those made while World warms up, so a
    // measurement has to subtract the value it started from.
    int64_t Calls = 0;
};

// Wraps an object owned elsewhere for an interface that takes shared_ptr. The caller must keep the
// object alive for as long as any copy of the pointer is used.
template <class T>
std::shared_ptr<T> Unowned(T& object) {
    // The aliasing constructor shares ownership with an empty pointer, so there is no control
    // block: use_count() is 0 and the object is never deleted through it, yet get() returns its
    // address.
    return std::shared_ptr<T>(std::shared_ptr<T>{}, &object);
}

// TEntity appears in no parameter and cannot be deduced, so each call names both the context and
// its entity type.
template <class TContext, class TEntity>
std::shared_ptr<ecs::ISystem> Cleaner(TContext& context, const ecs::Matcher& destroyed) {
    return std::make_shared<DestroyedCleaner<TContext, TEntity>>(context, destroyed);
}

// Timers end this far past the clock's start: no timer ends within any run, so
// every frame of a run does the same work.
constexpr int64_t TimerEndsAfter = 1'000'000'000;

// One complete set of contexts, clock and bootstraps, so two instances can be measured side by
// side without sharing state. Entities hold the address of the listener member, so a World must
// stay where it was built; the unique_ptr members already rule out copying.
struct World {
    // An empty world keeps only what the bootstraps need (the game and jackpot singletons).
    explicit World(bool withTimers, bool populated = true) {
        // The end is in seconds and repeats the starting value of the clock's _s, so the two
        // literals must change together. Here it is 1'000'000 + 1'000'000'000 = 1'001'000'000.
        const int64_t timerEnd = 1'000'000 + TimerEndsAfter;
        // With timers on, these counts give 100 running timers: 40 of the 50 cards, all 40 skills
        // and all 20 lootboxes. The ten remaining cards exist without a timer.
        const int cards = populated ? 50 : 0;
        const int skills = populated ? 40 : 0;
        const int lootboxes = populated ? 20 : 0;
        for (int id = 1; id <= cards; ++id) {
            CardSettingsVo row;
            row.Id = id;
            row.Name = "Card";
            row.MaxLevel = 10;
            CardEntity* card = CardExtensions::CreateCard(contexts->card(), row);
            CardExtensions::UpdateState(*card, ECardState::Available);
            if (withTimers && id <= 40) {
                // Adding the id gives each timer of a kind its own end, so the card with id 1 ends
                // at 1'001'000'001 and the one with id 40 at 1'001'000'040.
                card->AddTimer(timerEnd + id);
                card->AddCardTimerTimeLeftListener(&listener);
            }
        }
        for (int id = 1; id <= skills; ++id) {
            SkillEntity* skill = SkillExtension::CreateSkill(contexts->skill(), id, 1, ESkillStrategy::DefaultLimited);
            skill->isApply(true);
            if (withTimers) {
                skill->AddTimer(timerEnd + id);
                skill->AddSkillTimerTimeLeftListener(&listener);
            }
        }
        for (int id = 1; id <= lootboxes; ++id) {
            LootboxSettingsVo row;
            row.Id = id;
            row.MaxAvailable = 5;
            row.Cooldown = id == 1 ? 3'600'000 : 0;
            LootboxEntity* lootbox = LootboxExtensions::CreateLootbox(contexts->lootbox(), row);
            if (withTimers) {
                lootbox->AddTimer(timerEnd + id);
                lootbox->AddLootboxTimerTimeLeftListener(&listener);
            }
        }
        // The populated test sits in the loop condition, so an empty world creates no parameters;
        // otherwise the values 0 to 7 make eight.
        for (int type = 0; populated && type <= 7; ++type) {
            ParameterExtensions::CreateParameter(contexts->parameter(), static_cast<EParameterType>(type), 0, 1);
        }
        for (ECurrencyType type : {ECurrencyType::Soft, ECurrencyType::Hard, ECurrencyType::Science}) {
            if (!populated) break;
            // Currencies get their listener whether or not timers are wanted, so the idle world
            // also has entities with a registered listener.
            ItemExtensions::CreateCurrency(contexts->item(), type, mpz_class(1000))->AddCurrencyAmountListener(&listener);
        }
        contexts->game().isActive(true);
        contexts->jackpot().SetJackpotPool(0);
        contexts->jackpot().SetJackpotActualPool(0);
        contexts->jackpot().SetJackpotPoolIntervalPart(0);
        contexts->jackpot().SetJackpotLastWinTimeS(0);

        // The contexts go in as unowned pointers, since the contexts member already owns them.
        // Naming ecs::IContext explicitly makes each pointer a base pointer from the start.
        project = std::make_unique<MainBootstrap>(
            "ProjectContext",
            std::vector<std::shared_ptr<ecs::IContext>>{Unowned<ecs::IContext>(contexts->item()),
                                                        Unowned<ecs::IContext>(contexts->command()),
                                                        Unowned<ecs::IContext>(contexts->action()),
                                                        Unowned<ecs::IContext>(contexts->card()),
                                                        Unowned<ecs::IContext>(contexts->skill()),
                                                        Unowned<ecs::IContext>(contexts->parameter()),
                                                        Unowned<ecs::IContext>(contexts->lootbox())},
            std::vector<std::shared_ptr<ecs::ISystem>>{
                Cleaner<CommandContext, CommandEntity>(contexts->command(), CommandMatcher::Destroyed()),
                Cleaner<ActionContext, ActionEntity>(contexts->action(), ActionMatcher::Destroyed()),
                Cleaner<ItemContext, ItemEntity>(contexts->item(), ItemMatcher::Destroyed()),
                Cleaner<CardContext, CardEntity>(contexts->card(), CardMatcher::Destroyed()),
                Cleaner<SkillContext, SkillEntity>(contexts->skill(), SkillMatcher::Destroyed()),
                Cleaner<LootboxContext, LootboxEntity>(contexts->lootbox(), LootboxMatcher::Destroyed())},
            std::vector<std::shared_ptr<IStartable>>{}, std::vector<std::shared_ptr<IResetable>>{});

        std::vector<std::shared_ptr<ecs::ISystem>> gameSystems;
        if (withTimers) {
            auto skillDriver = std::make_shared<SkillTimerSystem>(std::make_shared<SkillTimerComponentAccess>(),
                                                                  contexts, clock);
            auto coachDriver = std::make_shared<CoachTimerSystem>(contexts, clock);
            auto lootboxDriver = std::make_shared<LootboxTimerSystem>(std::make_shared<LootboxTimerComponentAccess>(),
                                                                      contexts, clock);
            // The same three objects also go into gameSystems below. This second list is needed
            // because Initialize and Dispose are called on them directly, through their common
            // base type.
            drivers = {skillDriver, coachDriver, lootboxDriver};
            // The install order: skill driver (100), coach pair (300, time left first), lootbox pair, then the
            // skill time left in the low list.
            gameSystems.push_back(skillDriver);
            // For the coaches the replaced system stands before its driver, while the skills and
            // lootboxes have it after theirs. Keep that order when adding a system, since the list
            // is handed to the bootstrap as it stands.
            gameSystems.push_back(std::make_shared<CoachTimerReplacedSystem>(contexts, clock));
            gameSystems.push_back(coachDriver);
            gameSystems.push_back(lootboxDriver);
            gameSystems.push_back(std::make_shared<LootboxTimerReplacedSystem>(
                contexts, std::make_shared<LootboxTimerComponentAccess>(),
                std::make_shared<LootboxTimerTimeLeftComponentAccess>(), clock));
            gameSystems.push_back(std::make_shared<SkillTimerReplacedSystem>(
                contexts, std::make_shared<SkillTimerComponentAccess>(),
                std::make_shared<SkillTimerTimeLeftComponentAccess>(), clock));
        }
        // The event systems follow the timer systems in the list, so in list order a time-left
        // value is written before the system that announces it gets its turn. The cleaners come
        // last, behind all of them.
        gameSystems.push_back(std::make_shared<ItemEventSystems>(contexts->item()));
        gameSystems.push_back(std::make_shared<CardEventSystems>(contexts->card()));
        gameSystems.push_back(std::make_shared<SkillEventSystems>(contexts->skill()));
        gameSystems.push_back(std::make_shared<ParameterEventSystems>(contexts->parameter()));
        gameSystems.push_back(std::make_shared<LootboxEventSystems>(contexts->lootbox()));
        gameSystems.push_back(std::make_shared<JackpotEventSystems>(contexts->jackpot()));
        gameSystems.push_back(Cleaner<GameContext, GameEntity>(contexts->game(), GameMatcher::Destroyed()));
        gameSystems.push_back(Cleaner<JackpotContext, JackpotEntity>(contexts->jackpot(), JackpotMatcher::Destroyed()));
        // The action context is given to both bootstraps, while the other contexts belong to one
        // only. gameSystems is moved from here and must not be read afterwards.
        game = std::make_unique<MainBootstrap>(
            "GameContext",
            std::vector<std::shared_ptr<ecs::IContext>>{Unowned<ecs::IContext>(contexts->game()),
                                                        Unowned<ecs::IContext>(contexts->action()),
                                                        Unowned<ecs::IContext>(contexts->jackpot())},
            std::move(gameSystems), std::vector<std::shared_ptr<IStartable>>{}, std::vector<std::shared_ptr<IResetable>>{});

        // The drivers are initialized before either bootstrap. In a world without timers the list
        // is empty and this does nothing.
        for (const auto& driver : drivers) driver->Initialize();
        project->Initialize();
        game->Initialize();
        // Reach the steady state: first time-left values made, buffers grown.
        for (int i = 0; i < 3; ++i) {
            // Three warm-up seconds take the clock to 1'000'003, still far below the earliest
            // timer end of 1'001'000'001. Worlds without timers go through the same warm-up, so
            // paired worlds start from equal clocks.
            clock->AdvanceSecond();
            Frame();
        }
    }

    // Runs while all members are still alive, so whatever Dispose touches in the contexts or the
    // clock still exists. The game bootstrap is disposed before the project one, the reverse of
    // their initialization.
    ~World() {
        for (const auto& driver : drivers) driver->Dispose();
        game->Dispose();
        project->Dispose();
    }

    // One frame in two phases: both bootstraps tick before either runs its late tick, with the
    // project first each time. The clock is left alone, so a caller that wants a new second must
    // call AdvanceSecond beforehand.
    void Frame() {
        project->Tick();
        game->Tick();
        project->LateTick();
        game->LateTick();
    }

    // Declared first and therefore destroyed last, after the bootstraps that hold unowned pointers
    // into it. The default initializers also run before the constructor body, which uses the
    // contexts, listener and clock at once.
    std::shared_ptr<Contexts> contexts = std::make_shared<Contexts>();
    CountingListener listener;
    std::shared_ptr<BenchClock> clock = std::make_shared<BenchClock>();
    std::vector<std::shared_ptr<ServerTimeEverySecondExecuteSystem>> drivers;
    std::unique_ptr<MainBootstrap> project;
    std::unique_ptr<MainBootstrap> game;
};

// Both worlds are built without timers and neither clock moves during the measurement, so the
// populated entities are the difference between the two sides.
void BM_BootstrapsIdleFrame(benchmark::State& state) {
    World world(false);
    World empty(false, false);
    bench::RunSteadyPaired(state, [&] { world.Frame(); }, [&] { empty.Frame(); }, 0.0);
}
// With manual time the library reports the durations handed to it rather than timing the loop
// itself, which lets one benchmark run two operations and keep their times apart.
BENCHMARK(BM_BootstrapsIdleFrame)->UseManualTime();

// One frame in which the server clock moved: 100 timers re-announced and
// recomputed, 100 time-left events delivered; beside an idle frame of the
// same world (its clock still).
void BM_TimerSecondFrame(benchmark::State& state) {
    World world(true);
    // A second world, not the first one again: advancing the measured world's clock would
    // otherwise leave timer work for the frame that is meant to be idle.
    World idle(true);
    // Taken after construction, because the three warm-up seconds have already added to Calls.
    const int64_t callsBefore = world.listener.Calls;
    int64_t frames = 0;
    bench::RunSteadyPaired(
        state,
        [&] {
            // The clock moves inside the measured operation, so the cost of announcing the new
            // second counts toward the frame.
            world.clock->AdvanceSecond();
            world.Frame();
            ++frames;
        },
        [&] { idle.Frame(); }, 0.0);
    // Dividing by the lambda's own count keeps the figure right however often the helper calls it.
    // With 100 deliveries a frame, ten frames add 1000 calls and the counter shows 100; the casts
    // keep fractions, so a missed delivery would show.
    state.counters["events_per_frame"] =
        static_cast<double>(world.listener.Calls - callsBefore) / static_cast<double>(frames);
}
BENCHMARK(BM_TimerSecondFrame)->UseManualTime();

}  // namespace
}  // namespace tindrel
