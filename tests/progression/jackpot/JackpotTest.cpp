/*
 * Tests the jackpot counter and the polling that feeds it. JackpotFrames runs the systems frame by
 * frame: a server reply arrives as a command, sets the shown pool below the actual one, and the
 * shown pool then climbs back in steps as frame time passes. PollRig tests the service that asks
 * for the pool on a timer and turns a reply signal into the same kind of command. Time is moved by
 * hand in both, by frame seconds or scheduler updates, so steps and requests can be counted
 * exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Jackpot/JackpotContext.h"
#include "ecs/systems/DestroyedCleaner.h"
#include "foundation/content/cards/JackpotDatabase.h"
#include "foundation/signals/SignalGetJackpotPool.h"
#include "foundation/signals/SignalJackpotPool.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/Systems.h"
#include "platform/rx/Scheduler.h"
#include "progression/jackpot/IJackpotInappPanelController.h"
#include "progression/jackpot/JackpotService.h"
#include "progression/jackpot/systems/JackpotInitializeSystem.h"
#include "progression/jackpot/systems/JackpotPollUpdateSystem.h"
#include "progression/jackpot/systems/JackpotPoolStartUpdateSystem.h"
#include "progression/jackpot/systems/JackpotWinnersRequestSystem.h"
#include "progression/jackpot/systems/UpdateJackpotPoolSystem.h"
#include "tests/support/foundation/ManualTimeProvider.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel {
namespace {

class CountingPanel final : public IJackpotInappPanelController {
public:
    void JackpotPoolListen() override { ++Listens; }
    int Listens = 0;
};

// Builds the table from JSON text, so bad numbers reach the database through its normal reader.
// std::to_string writes a float with six decimals: 1.5 becomes 1.500000.
std::shared_ptr<JackpotDatabase> Table(int retry, float frequency, float rollback) {
    return JackpotDatabase::ReadJson("{\"_jackpotVo\":{\"RequestRetryTime\":" + std::to_string(retry) +
                                     ",\"PoolUpdateFrequency\":" + std::to_string(frequency) +
                                     ",\"StartPoolRollbackPercent\":" + std::to_string(rollback) + "}}");
}

// The jackpot systems of the game scene over a fresh world; a frame is one pass of
// them with the given frame time, then the clean-up.
struct JackpotFrames {
    std::shared_ptr<Contexts> World = std::make_shared<Contexts>();
    std::shared_ptr<testing::ManualTimeProvider> Time = std::make_shared<testing::ManualTimeProvider>();
    std::shared_ptr<testing::RecordingValtorApiManager> Api = std::make_shared<testing::RecordingValtorApiManager>();
    std::shared_ptr<CountingPanel> Panel = std::make_shared<CountingPanel>();
    ecs::Systems Systems;

    explicit JackpotFrames(std::shared_ptr<JackpotDatabase> table) {
        // Systems run in the order they are added. A reply has to pass from the poll update to the
        // start of the climb within one frame, since the tests read the rolled back pool after a
        // single Frame.
        Systems.Add(std::make_shared<JackpotInitializeSystem>(World, Panel))
            .Add(std::make_shared<JackpotPollUpdateSystem>(World))
            .Add(std::make_shared<JackpotPoolStartUpdateSystem>(World, table))
            .Add(std::make_shared<UpdateJackpotPoolSystem>(World, table, Time))
            .Add(std::make_shared<JackpotWinnersRequestSystem>(World, Api))
            .Add(std::make_shared<DestroyedCleaner<CommandContext, CommandEntity>>(World->command(),
                                                                                  CommandMatcher::Destroyed()));
        Systems.Initialize();
    }

    void Frame(float seconds) {
        // The frame time is set before the pass that uses it. Frame(0.0f) handles waiting commands
        // without moving the climb on.
        Time->SetDeltaTime(seconds);
        Systems.Execute();
        Systems.Cleanup();
    }

    // Posts a command and changes nothing by itself; the shown pool follows in the next Frame.
    void Reply(int64_t pool, int64_t lastWinTimeS = 0) {
        World->command().CreateEntity()->AddJackpotPoolUpdate(pool, lastWinTimeS);
    }

    int64_t Shown() { return World->jackpot().jackpotPool().Value; }
    int64_t Part() { return World->jackpot().jackpotPoolIntervalPart().Value; }
};

TEST(Jackpot, EachServerPoolIsShownRolledBackAndClimbsBackInEqualSteps) {
    struct Case {
        const char* name;
        float frequency;
        float rollback;
        int64_t pool;
        int64_t shown;
        int64_t part;
        int steps;  // until the shown pool equals the pool
    };
    // First row: 10 percent off 10000 shows 9000. The gap of 1000 is climbed in 60 / 2 = 30 steps,
    // and 1000 / 30 = 33.3 is rounded up to 34. Last row: floats of this size are 8 apart, so
    // 111111110.1 becomes 111111112, and the gap of 12345677 over 30 steps gives 411523.
    const Case cases[] = {
        {"60 s in 2 s steps", 2.0f, 10.0f, 10000, 9000, 34, 30},
        {"60 s in 1.5 s steps", 1.5f, 10.0f, 10000, 9000, 25, 40},
        {"no rollback: no climb", 2.0f, 0.0f, 10000, 10000, 0, 0},
        {"single precision above 2^24", 2.0f, 10.0f, 123456789, 111111112, 411523, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JackpotFrames frames(Table(60, c.frequency, c.rollback));
        frames.Frame(0.0f);
        EXPECT_EQ(frames.Shown(), 0);
        EXPECT_EQ(frames.Panel->Listens, 1);

        frames.Reply(c.pool);
        frames.Frame(0.0f);
        EXPECT_EQ(frames.Shown(), c.shown);
        EXPECT_EQ(frames.Part(), c.part);
        EXPECT_EQ(frames.World->jackpot().jackpotActualPool().Value, c.pool);

        std::vector<int64_t> shown{frames.Shown()};
        int steps = 0;
        // The limit of 1000 steps ends the loop even if the shown pool never meets the actual one;
        // the step count below then fails.
        while (frames.Shown() != c.pool && steps < 1000) {
            frames.Frame(c.frequency);
            shown.push_back(frames.Shown());
            ++steps;
        }
        EXPECT_EQ(steps, c.steps);
        // Picks out the first case. After 29 steps it shows 9000 + 29 * 34 = 9986; a full 30th
        // step would reach 10020, so the last one is cut to 10000.
        if (c.pool == 10000 && c.part == 34) {
            EXPECT_EQ(shown[1], 9034);
            EXPECT_EQ(shown[2], 9068);
            EXPECT_EQ(shown[29], 9986);
        }
        frames.Frame(c.frequency);
        EXPECT_EQ(frames.Shown(), c.pool) << "the climb stops at the actual pool";
    }
}

TEST(Jackpot, BadTableValuesAreRefusedAndTheFrameLoopNeverStalls) {
    struct Case {
        const char* name;
        float frequency;
        float rollback;
        int64_t shownAfterReply;
        int64_t shownAfterASecond;
    };
    // A refused rollback counts as none, so the full 10000 is shown at once. A refused frequency
    // leaves the rollback working but stops the climb, so 9000 stays.
    const Case cases[] = {
        {"rollback above 100", 2.0f, 150.0f, 10000, 10000},
        {"negative rollback", 2.0f, -5.0f, 10000, 10000},
        {"update frequency 0: the counter stands", 0.0f, 10.0f, 9000, 9000},
        {"negative update frequency", -1.0f, 10.0f, 9000, 9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing starts before the table and the systems are built, so a refusal logged during
        // construction is caught too.
        core::LogCapture log;
        JackpotFrames frames(Table(60, c.frequency, c.rollback));
        frames.Frame(0.0f);
        frames.Reply(10000);
        frames.Frame(0.0f);
        EXPECT_EQ(frames.Shown(), c.shownAfterReply);
        // A loop that takes the frequency off the elapsed time until too little is left would
        // never end with 0 or a negative value. This frame has to return.
        frames.Frame(1.0f);
        EXPECT_EQ(frames.Shown(), c.shownAfterASecond);
        EXPECT_TRUE(log.Contains("refused")) << "the refusal is logged";
    }
}

TEST(Jackpot, ALongFrameRunsAtMostAFewSteps) {
    JackpotFrames frames(Table(60, 1.0f, 10.0f));
    frames.Frame(0.0f);
    frames.Reply(6000);
    frames.Frame(0.0f);
    // 10 percent off 6000 shows 5400, and the gap of 600 over 60 steps of 1 s makes 10 per step.
    EXPECT_EQ(frames.Part(), 10);
    // 30 s would be due 30 steps, but one frame runs no more than MaxStepsPerFrame. The rest is
    // dropped, so the 2 s frame below adds exactly two steps.
    frames.Frame(30.0f);
    EXPECT_EQ(frames.Shown(), 5400 + 10 * UpdateJackpotPoolSystem::MaxStepsPerFrame);
    frames.Frame(2.0f);
    EXPECT_EQ(frames.Shown(), 5400 + 10 * (UpdateJackpotPoolSystem::MaxStepsPerFrame + 2))
        << "the dropped backlog does not come back";
}

TEST(Jackpot, WinnersAreAskedForOncePerNewKnownWinTime) {
    JackpotFrames frames(Table(60, 2.0f, 10.0f));
    frames.Frame(0.0f);
    // Pairs of win time and total requests so far. A win time of 0 asks for nothing, 500 and 800
    // ask once each, and repeating either adds no request.
    const std::vector<std::pair<int64_t, size_t>> replies{{0, 0}, {500, 1}, {500, 1}, {800, 2}, {800, 2}};
    for (const auto& [winTime, asked] : replies) {
        frames.Reply(10000, winTime);
        frames.Frame(0.0f);
        EXPECT_EQ(frames.Api->Count("GetJackpotWinners"), asked) << "win time " << winTime;
    }
}

// The poll service over a recording backend and a frame-driven scheduler.
struct PollRig {
    std::shared_ptr<di::SignalBus> Bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<Contexts> World = std::make_shared<Contexts>();
    std::shared_ptr<testing::RecordingValtorApiManager> Api = std::make_shared<testing::RecordingValtorApiManager>();
    std::shared_ptr<rx::Scheduler> Scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<JackpotService> Service;

    explicit PollRig(int retry = 60) {
        // Both signals are declared on the bus before the service is built and initialized on it.
        Bus->DeclareSignal<SignalGetJackpotPool>();
        Bus->DeclareSignal<SignalJackpotPool>();
        Service = std::make_shared<JackpotService>(Bus, World, Table(retry, 2.0f, 10.0f), Api, Scheduler);
        Service->Initialize();
    }

    void Seconds(int count) {
        // Time passes in steps of one second, so a 60 s timer fires on the 60th update and not
        // before.
        for (int i = 0; i < count; ++i) Scheduler->Update(1.0f, 1.0f);
    }
    size_t Requests() const { return Api->Count("GetJackpotPool"); }
};

TEST(JackpotService, PollsWhileTheShopShowsThePoolWithOneTimerAtMost) {
    PollRig rig;
    rig.Bus->Fire(SignalGetJackpotPool(false));  // stopping with no timer does nothing
    rig.Bus->Fire(SignalGetJackpotPool(true));
    EXPECT_EQ(rig.Requests(), 1u) << "at once";
    rig.Seconds(59);
    EXPECT_EQ(rig.Requests(), 1u);
    rig.Seconds(1);
    EXPECT_EQ(rig.Requests(), 2u);

    // A second start replaces the timer: still one request per period.
    rig.Bus->Fire(SignalGetJackpotPool(true));
    // Starting again asks at once, which makes three. The next 120 s add two more, for five; a
    // first timer left running would have made it seven.
    EXPECT_EQ(rig.Requests(), 3u);
    rig.Seconds(120);
    EXPECT_EQ(rig.Requests(), 5u);

    rig.Bus->Fire(SignalGetJackpotPool(false));
    EXPECT_FALSE(rig.Service->IsPolling());
    rig.Seconds(300);
    EXPECT_EQ(rig.Requests(), 5u);

    // The timer goes with the service.
    rig.Bus->Fire(SignalGetJackpotPool(true));
    rig.Service->Dispose();
    rig.Seconds(300);
    // The sixth request comes from the start just before Dispose. The 300 s after it would have
    // brought five more from a living timer.
    EXPECT_EQ(rig.Requests(), 6u);
}

TEST(JackpotService, EachReplyBecomesACommandAndABadPeriodIsRefused) {
    PollRig rig;
    rig.Bus->Fire(SignalJackpotPool(4200, 77));
    // The rig runs no systems, so nothing uses up the command and it can be read straight from the
    // context.
    const auto commands = rig.World->command().GetEntities();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]->jackpotPoolUpdate()->Pool, 4200);
    EXPECT_EQ(commands[0]->jackpotPoolUpdate()->LastWinTimeS, 77);

    // Capturing begins before the second rig is built, because the period is checked while the rig
    // is being set up.
    core::LogCapture log;
    PollRig refused(0);
    EXPECT_TRUE(log.Contains("RequestRetryTime 0 refused"));
    refused.Bus->Fire(SignalGetJackpotPool(true));
    // Ten minutes at a period of 0 must bring no request beyond the one made at the start.
    refused.Seconds(600);
    EXPECT_EQ(refused.Requests(), 1u) << "asked once when shown, never repeated";
    EXPECT_FALSE(refused.Service->IsPolling());
}

}  // namespace
}  // namespace tindrel
