/*
 * Drives countdown timers and interval systems from a manual clock, so that every second and frame
 * length is chosen by the test. A clock change makes the driver system replace each running timer;
 * the time-left system reacts to that, writes the remaining seconds or removes both components,
 * and the event systems then tell the listeners. All of this happens within one Feature::Execute,
 * which is why the systems are added in that order. The accessor tests repeat the countdown for
 * three contexts, and the interval tests check how frame time adds up to whole runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Skill/Events/SkillTimerEventSystem.h"
#include "ecs/generated/Skill/Events/SkillTimerRemovedEventSystem.h"
#include "ecs/generated/Skill/Events/SkillTimerTimeLeftEventSystem.h"
#include "ecs/generated/Skill/Events/SkillTimerTimeLeftRemovedEventSystem.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/timers/AIntervalExecuteSystem.h"
#include "ecs/timers/ATimerReplacedSystem.h"
#include "ecs/timers/ATimerSystem.h"
#include "ecs/timers/access/CardTimerComponentAccess.h"
#include "ecs/timers/access/CardTimerTimeLeftComponentAccess.h"
#include "ecs/timers/access/LootboxTimerComponentAccess.h"
#include "ecs/timers/access/LootboxTimerTimeLeftComponentAccess.h"
#include "ecs/timers/access/SkillTimerComponentAccess.h"
#include "ecs/timers/access/SkillTimerTimeLeftComponentAccess.h"
#include "platform/core/Log.h"
#include "platform/ecs/Feature.h"
#include "tests/support/foundation/ManualTimeProvider.h"

namespace tindrel {
namespace {

// Gives the driver only the timer accessor: it never touches the time-left component itself.
class TestSkillTimerSystem final : public ATimerSystem<SkillEntity> {
public:
    TestSkillTimerSystem(SkillContext& context, std::shared_ptr<ITimeProvider> clock)
        : ATimerSystem(std::make_shared<SkillTimerComponentAccess>(), context, std::move(clock)) {}
};

// Needs both accessors, since it reads the end time from one component and keeps the remaining
// seconds in the other.
class TestSkillTimerReplacedSystem final : public ATimerReplacedSystem<SkillEntity> {
public:
    TestSkillTimerReplacedSystem(SkillContext& context, std::shared_ptr<ITimeProvider> clock)
        : ATimerReplacedSystem(context, std::make_shared<SkillTimerComponentAccess>(),
                               std::make_shared<SkillTimerTimeLeftComponentAccess>(), std::move(clock)) {}
};

// Hears every skill timer event; the time-left values it was told, in order.
class TimerListener final : public ISkillTimerListener,
                            public ISkillTimerRemovedListener,
                            public ISkillTimerTimeLeftListener,
                            public ISkillTimerTimeLeftRemovedListener {
public:
    void OnTimer(SkillEntity&, int64_t) override { ++Timers; }
    void OnTimerRemoved(SkillEntity&) override { ++TimerRemovals; }
    // Keeps each value instead of a count, so a test can check order, repeats and the absence of a
    // negative value.
    void OnTimerTimeLeft(SkillEntity&, int64_t seconds) override { TimeLeft.push_back(seconds); }
    void OnTimerTimeLeftRemoved(SkillEntity&) override { ++TimeLeftRemovals; }

    // Registers this object for all four events by pointer, so it has to stay alive while the
    // entity can still raise them.
    void ListenTo(SkillEntity& entity) {
        entity.AddSkillTimerListener(this);
        entity.AddSkillTimerRemovedListener(this);
        entity.AddSkillTimerTimeLeftListener(this);
        entity.AddSkillTimerTimeLeftRemovedListener(this);
    }

    int Timers = 0;
    int TimerRemovals = 0;
    std::vector<int64_t> TimeLeft;
    int TimeLeftRemovals = 0;
};

// Driver, then time-left system, then the event systems: the Lootbox pair's order.
class TimerSystemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is set before any system is built, so end times in the tests read as offsets
        // from 1000.
        clock->SetSeconds(1000);
        // Kept apart from the feature because the fixture itself must call Initialize and Dispose
        // on it.
        driver = std::make_shared<TestSkillTimerSystem>(contexts.skill(), clock);
        feature.Add(driver);
        feature.Add(std::make_shared<TestSkillTimerReplacedSystem>(contexts.skill(), clock));
        feature.Add(std::make_shared<SkillTimerEventSystem>(contexts.skill()));
        feature.Add(std::make_shared<SkillTimerRemovedEventSystem>(contexts.skill()));
        feature.Add(std::make_shared<SkillTimerTimeLeftEventSystem>(contexts.skill()));
        feature.Add(std::make_shared<SkillTimerTimeLeftRemovedEventSystem>(contexts.skill()));
        driver->Initialize();  // the container's initialize hook
    }
    // One test has already disposed the driver by this point, so Dispose has to tolerate a second
    // call.
    void TearDown() override { driver->Dispose(); }

    // The listener is attached before the timer is added, so it also hears the very first events
    // of the period.
    SkillEntity* SkillEndingAt(int64_t end) {
        SkillEntity* skill = contexts.skill().CreateEntity();
        listener.ListenTo(*skill);
        skill->AddTimer(end);
        return skill;
    }

    // Declared first and therefore destroyed last: the driver and the systems in the feature are
    // built on references into it.
    Contexts contexts;
    std::shared_ptr<testing::ManualTimeProvider> clock = std::make_shared<testing::ManualTimeProvider>();
    std::shared_ptr<TestSkillTimerSystem> driver;
    ecs::Feature feature;
    TimerListener listener;
};

TEST_F(TimerSystemsTest, TimeLeftIsTheWholeSecondsLeftInSixtyFourBits) {
    struct Case {
        int64_t now;
        int64_t end;
        int64_t left;  // -1: both components removed
    };
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Time left is end minus now: 1005 - 1000 gives 5, and 0 still counts as running. Only a
    // negative result removes the components. The smallest end value would underflow if subtracted
    // plainly, yet must still count as past; with now at -5 the true difference is five above the
    // largest value, so it is held at that value.
    const Case cases[] = {
        {1000, 1005, 5},
        {1000, 1000, 0},
        {1000, 999, -1},
        {1000, 1000 + 16'777'217, 16'777'217},        // beyond float's exact integers
        {1000, 1000 + 3'000'000'000LL, 3'000'000'000LL},  // beyond 32 bits
        {1000, kMax, kMax - 1000},
        {1000, std::numeric_limits<int64_t>::min(), -1},
        {-5, kMax, kMax},  // the difference would overflow: saturates
    };
    for (const Case& c : cases) {
        clock->SetSeconds(c.now);
        SkillEntity* skill = contexts.skill().CreateEntity();
        skill->AddTimer(c.end);
        // One run is enough, because adding the timer already triggers the time-left system,
        // without waiting for a second to pass.
        feature.Execute();
        if (c.left < 0) {
            EXPECT_FALSE(skill->hasTimer()) << c.end;
            EXPECT_FALSE(skill->hasTimerTimeLeft()) << c.end;
        } else {
            // Ends the test on failure, since the next line reads through the component pointer.
            ASSERT_TRUE(skill->hasTimerTimeLeft()) << c.end;
            EXPECT_EQ(skill->timerTimeLeft()->Seconds, c.left) << c.end;
            EXPECT_TRUE(skill->hasTimer());
        }
        // Leaves no timer behind that later rows would go on counting.
        skill->Destroy();
    }
}

TEST_F(TimerSystemsTest, APeriodCountsDownOncePerClockTickAndEndsUnseenByTimeLeftListeners) {
    SkillEntity* skill = SkillEndingAt(1002);
    feature.Execute();
    // Remembers the component's address, to tell an update in place from a removal followed by a
    // new component.
    auto* instance = skill->timerTimeLeft();
    clock->AdvanceSecond();
    feature.Execute();
    clock->AdvanceSecond();
    feature.Execute();
    EXPECT_EQ(skill->timerTimeLeft(), instance);  // the same component, updated in place
    // Moves the clock to 1003, one second past the end: the remaining time becomes -1 and both
    // components go. At 1002 the timer was still present with 0 left.
    clock->AdvanceSecond();
    feature.Execute();

    EXPECT_EQ(listener.TimeLeft, (std::vector<int64_t>{2, 1, 0}));  // never -1
    EXPECT_FALSE(skill->hasTimer());
    EXPECT_FALSE(skill->hasTimerTimeLeft());
    // The end is heard as one removal event per component, not as a last time-left value.
    EXPECT_EQ(listener.TimerRemovals, 1);
    EXPECT_EQ(listener.TimeLeftRemovals, 1);
}

TEST_F(TimerSystemsTest, ATimerAlreadyPastIsRemovedAtOnceWithoutATimeLeftEvent) {
    SkillEntity* skill = SkillEndingAt(900);
    feature.Execute();
    EXPECT_FALSE(skill->hasTimer());
    EXPECT_TRUE(listener.TimeLeft.empty());
    EXPECT_EQ(listener.Timers, 0);  // added and removed before the event systems ran
}

TEST_F(TimerSystemsTest, TwoClockChangesInOneFrameGiveOneDriverRun) {
    SkillEndingAt(1010);
    feature.Execute();
    // Forgets the event raised by adding the timer, so that only driver runs are counted from here
    // on.
    listener.Timers = 0;
    clock->AdvanceSecond();
    clock->AdvanceSecond();
    feature.Execute();
    feature.Execute();  // no change since: the driver idles
    // A driver run replaces the timer and so raises one timer event; two would mean that it ran
    // once per clock change.
    EXPECT_EQ(listener.Timers, 1);
    // Both seconds are counted in that single run: 1010 - 1002 = 8.
    EXPECT_EQ(listener.TimeLeft.back(), 8);
}

TEST_F(TimerSystemsTest, TimeLeftIsAnnouncedEveryTickEvenWhenUnchanged) {
    SkillEndingAt(1010);
    feature.Execute();
    // 1,000,500 ms is 1000.5 s, which is still second 1000, so 10 seconds remain and the same
    // value is announced again.
    clock->SetMilliseconds(1'000'500);  // the clock moved, the whole second did not
    feature.Execute();
    EXPECT_EQ(listener.TimeLeft, (std::vector<int64_t>{10, 10}));
}

TEST_F(TimerSystemsTest, DisposingTheDriverStopsItHearingTheClock) {
    SkillEndingAt(1010);
    feature.Execute();
    driver->Dispose();
    clock->AdvanceSecond();
    feature.Execute();
    // With the driver silent nothing replaces the timer, so the time-left system has nothing to
    // react to and the value 9 is never announced.
    EXPECT_EQ(listener.TimeLeft, (std::vector<int64_t>{10}));
}

// The timer pair of any context, over whatever accessors it is given.
template <class TEntity>
class AnyTimerSystem final : public ATimerSystem<TEntity> {
public:
    AnyTimerSystem(std::shared_ptr<typename ATimerSystem<TEntity>::TimerAccess> access, ecs::Context<TEntity>& context,
                   std::shared_ptr<ITimeProvider> clock)
        : ATimerSystem<TEntity>(std::move(access), context, std::move(clock)) {}
};

// The base takes the context before the accessors here, while the driver's base takes its accessor
// first. Both bases depend on the template parameter, so they are named with their argument in the
// initialiser list.
template <class TEntity>
class AnyTimerReplacedSystem final : public ATimerReplacedSystem<TEntity> {
public:
    AnyTimerReplacedSystem(ecs::Context<TEntity>& context,
                           std::shared_ptr<typename ATimerReplacedSystem<TEntity>::TimerAccess> timerAccess,
                           std::shared_ptr<typename ATimerReplacedSystem<TEntity>::TimerTimeLeftAccess> timeLeftAccess,
                           std::shared_ptr<ITimeProvider> clock)
        : ATimerReplacedSystem<TEntity>(context, std::move(timerAccess), std::move(timeLeftAccess), std::move(clock)) {}
};

// A period of two seconds runs down and ends through the context's own accessors.
template <class TEntity, class TTimerAccess, class TTimeLeftAccess>
void ExpectACountdownThroughTheAccessors(ecs::Context<TEntity>& context) {
    auto clock = std::make_shared<testing::ManualTimeProvider>();
    clock->SetSeconds(1000);
    // The driver and the time-left system get separate accessor objects, so they can meet only
    // through the entity's components and not through state inside an accessor.
    auto driver = std::make_shared<AnyTimerSystem<TEntity>>(std::make_shared<TTimerAccess>(), context, clock);
    ecs::Feature feature;
    feature.Add(driver);
    // Added after the driver so that it sees the replaced timer in the same Execute; the other way
    // round each value would arrive one run late.
    feature.Add(std::make_shared<AnyTimerReplacedSystem<TEntity>>(context, std::make_shared<TTimerAccess>(),
                                                                  std::make_shared<TTimeLeftAccess>(), clock));
    driver->Initialize();
    TEntity* entity = context.CreateEntity();
    entity->AddTimer(1002);

    std::vector<int64_t> left;
    // Reads before advancing: the passes run at 1000, 1001 and 1002 and give 2, 1 and 0. The clock
    // then stands at 1003 for the run after the loop, which ends the period.
    for (int second = 0; second < 3; ++second) {
        feature.Execute();
        // -1 stands for a missing component, so a timer that ends too early shows up in the list
        // instead of being read through a null pointer.
        left.push_back(entity->hasTimerTimeLeft() ? entity->timerTimeLeft()->Seconds : -1);
        clock->AdvanceSecond();
    }
    feature.Execute();
    EXPECT_EQ(left, (std::vector<int64_t>{2, 1, 0}));
    EXPECT_FALSE(entity->hasTimerTimeLeft());
    EXPECT_FALSE(entity->hasTimer());
    // The driver listens to the clock from Initialize on, so this function undoes that before its
    // locals go.
    driver->Dispose();
}

TEST(TimerAccessorsTest, EachContextsAccessorsDriveItsCountdown) {
    Contexts contexts;
    {
        // Names the context in failure messages, because all three calls would otherwise report
        // the same lines of the shared helper.
        SCOPED_TRACE("Card");
        ExpectACountdownThroughTheAccessors<CardEntity, CardTimerComponentAccess, CardTimerTimeLeftComponentAccess>(
            contexts.card());
    }
    {
        SCOPED_TRACE("Lootbox");
        ExpectACountdownThroughTheAccessors<LootboxEntity, LootboxTimerComponentAccess,
                                            LootboxTimerTimeLeftComponentAccess>(contexts.lootbox());
    }
    {
        SCOPED_TRACE("Skill");
        ExpectACountdownThroughTheAccessors<SkillEntity, SkillTimerComponentAccess, SkillTimerTimeLeftComponentAccess>(
            contexts.skill());
    }
}

class CountingIntervalSystem final : public AIntervalExecuteSystem {
public:
    using AIntervalExecuteSystem::AIntervalExecuteSystem;
    int Runs = 0;
    // Zero means no refusal is scripted, so zero itself cannot be used as the refused interval.
    float RefuseOnRun = 0;  // when set, the work sets this (invalid) interval

protected:
    void UpdateInterval() override {
        ++Runs;
        // Changes the interval from inside the work, while Execute may still be catching up on a
        // long frame.
        if (RefuseOnRun != 0) SetInterval(RefuseOnRun);
    }
};

TEST(IntervalSystemTest, RunsOncePerWholeIntervalAndCarriesTheRest) {
    struct Case {
        float interval;
        std::vector<float> frames;
        std::vector<int> runsAfterEachFrame;
    };
    // The expected runs are running totals. Three frames of 0.4 make 1.2, one run with 0.2 left
    // over. A frame of 2.5 gives two runs and keeps 0.5, which the next 0.5 completes to a third.
    // Reaching the interval exactly is enough: 0.1 + 0.15 gives the first run at 0.25, and a whole
    // second then adds four.
    const Case cases[] = {
        {1.0f, {0.4f, 0.4f, 0.4f}, {0, 0, 1}},
        {1.0f, {2.5f, 0.5f}, {2, 3}},
        {0.25f, {0.1f, 0.15f, 1.0f}, {0, 1, 5}},
        {5.0f, {0.0f, 4.99f}, {0, 0}},
    };
    for (const Case& c : cases) {
        auto clock = std::make_shared<testing::ManualTimeProvider>();
        // A fresh system for each row, since leftover time and the run count would carry over.
        CountingIntervalSystem system(clock);
        system.SetInterval(c.interval);
        std::vector<int> runs;
        for (float frame : c.frames) {
            clock->SetDeltaTime(frame);
            system.Execute();
            runs.push_back(system.Runs);
        }
        EXPECT_EQ(runs, c.runsAfterEachFrame) << "interval " << c.interval;
    }
}

TEST(IntervalSystemTest, AnIntervalNotAboveZeroIsRefusedWithALogAndTheSystemIdles) {
    // NaN compares false with everything, so a test for "at or below zero" would let it through;
    // the interval has to be tested for being above zero.
    for (float interval : {0.0f, -1.0f, std::nanf("")}) {
        core::LogCapture logs;
        auto clock = std::make_shared<testing::ManualTimeProvider>();
        clock->SetDeltaTime(1.0f);
        CountingIntervalSystem system(clock);
        system.SetInterval(interval);
        system.Execute();
        system.Execute();
        EXPECT_EQ(system.Runs, 0) << interval;
        // A refused value is not kept: the interval reads as zero even for -1 and NaN.
        EXPECT_EQ(system.Interval(), 0.0f);
        EXPECT_EQ(logs.Records().size(), 1u) << interval;  // once, not every frame
        EXPECT_TRUE(logs.Contains("[AIntervalExecuteSystem]")) << interval;

        system.SetInterval(1.0f);  // a valid interval brings it back
        // Exactly one run also shows that the two idle frames were not saved up; with them, three
        // seconds would have given three runs.
        system.Execute();
        EXPECT_EQ(system.Runs, 1);
    }
}

TEST(IntervalSystemTest, AnIntervalNeverSetIsReportedAndIdles) {
    core::LogCapture logs;
    auto clock = std::make_shared<testing::ManualTimeProvider>();
    clock->SetDeltaTime(1.0f);
    CountingIntervalSystem system(clock);
    // With no interval set, the first Execute makes the report that SetInterval makes for a bad
    // value.
    system.Execute();
    EXPECT_EQ(system.Runs, 0);
    EXPECT_EQ(logs.Records().size(), 1u);
}

TEST(IntervalSystemTest, WorkThatRefusesTheIntervalStopsTheCatchUp) {
    core::LogCapture logs;
    auto clock = std::make_shared<testing::ManualTimeProvider>();
    // Ten intervals fit into this one frame, so without the refusal the catch-up would run the
    // work ten times.
    clock->SetDeltaTime(10.0f);
    CountingIntervalSystem system(clock);
    system.SetInterval(1.0f);
    system.RefuseOnRun = -1.0f;
    system.Execute();  // would spin for ever if the loop kept testing 0 <= accumulator
    // The first run sets -1, which leaves the interval at zero and ends the loop; the other nine
    // seconds bring no more runs.
    EXPECT_EQ(system.Runs, 1);
}

}  // namespace
}  // namespace tindrel
