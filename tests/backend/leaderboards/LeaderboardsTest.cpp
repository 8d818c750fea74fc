/*
 * Tests two managers that poll for leaderboards: one requests the earnings board and reports the
 * player's score, the other requests the tournament board and counts down to its end. Most tests
 * put a recording facade behind a manager and step a scheduler by hand, so a minute of polling
 * runs without waiting and the checks are counts of named calls. Tournament boards are fired
 * straight onto the signal bus, with a manual clock standing in for server time. The last test
 * instead runs both managers over a rig with a peer, from request to signal to countdown text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/leaderboards/LeaderboardManager.h"
#include "backend/leaderboards/ValtorLeaderboardManager.h"
#include "foundation/content/settings/LeaderboardSettingDatabase.h"
#include "foundation/signals/SignalHardCurrencyLeaderboardList.h"
#include "foundation/signals/SignalLeaderboardList.h"
#include "tests/support/backend/BackendRig.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/foundation/ManualTimeProvider.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

// Intervals are in seconds. Tests pass large values such as 60 or 100 for a timer they want to
// keep quiet.
std::shared_ptr<LeaderboardSettingDatabase> Settings(int board, int share, int tournament) {
    auto settings = std::make_shared<LeaderboardSettingDatabase>();
    LeaderboardSettingVo setting;
    setting.LeaderboardUpdateInterval = board;
    setting.ShareScoreInterval = share;
    setting.ValtorLeaderboardUpdateInterval = tournament;
    settings->SetLeaderboardSetting(setting);
    return settings;
}

// Whole seconds of real time, one frame each; work started in a frame is due from the next.
void Seconds(rx::Scheduler& scheduler, int seconds) {
    // The first argument stays 0 and the timers still fire, so they run on the second one alone.
    for (int i = 0; i < seconds; ++i) scheduler.Update(0.0f, 1.0f);
}

TEST(LeaderboardManager, AsksForTheBoardAndReportsTheScoreAtStartAndAtTheirIntervals) {
    auto facade = std::make_shared<RecordingValtorApiManager>();
    auto profile = std::make_shared<PlayerProfile>();
    // Built from a string because the value is far beyond 64 bits.
    profile->TotalEarningSoftCurrency = mpz_class("123456789012345678901234567890");
    auto scheduler = std::make_shared<rx::Scheduler>();
    LeaderboardManager manager(facade, profile, Settings(5, 3, 1), scheduler);
    manager.Initialize();
    EXPECT_EQ(facade->Count("GetLeaderboard"), 1u);
    EXPECT_EQ(facade->Count("ShareScore"), 1u);

    // Board: one request at start plus those at 5, 10 and 15 seconds makes 4. Score: one at start
    // plus five at intervals of 3 makes 6.
    Seconds(*scheduler, 15);
    EXPECT_EQ(facade->Count("GetLeaderboard"), 4u);
    EXPECT_EQ(facade->Count("ShareScore"), 6u);

    manager.Dispose();
    Seconds(*scheduler, 15);
    EXPECT_EQ(facade->Count("GetLeaderboard"), 4u);
}

TEST(LeaderboardManager, APlayerWhoHasEarnedNothingReportsNothing) {
    auto facade = std::make_shared<RecordingValtorApiManager>();
    auto scheduler = std::make_shared<rx::Scheduler>();
    LeaderboardManager manager(facade, std::make_shared<PlayerProfile>(), Settings(5, 1, 1), scheduler);
    manager.Initialize();
    // With a share interval of 1, the start and four ticks each give a chance to report, and a
    // zero total must suppress them all.
    Seconds(*scheduler, 4);
    EXPECT_EQ(facade->Count("ShareScore"), 0u);
    manager.Dispose();
}

class TournamentTest : public ::testing::Test {
protected:
    void Start(int interval) {
        manager = std::make_shared<ValtorLeaderboardManager>(signals.Bus, facade, Settings(60, 60, interval), clock,
                                                             scheduler);
        manager->Initialize();
    }
    // The manager is null until a test calls Start. A test may already have disposed it, so
    // Dispose has to tolerate a second call.
    ~TournamentTest() override {
        if (manager) manager->Dispose();
    }
    // The end is an absolute time in server milliseconds, not a duration.
    void Board(int64_t endMs) {
        HardCurrencyLeaderboardReply reply;
        reply.UpdateAt = endMs;
        signals.Bus->Fire(SignalHardCurrencyLeaderboardList(reply));
    }
    // One second: the server clock steps, then the manager's tick runs.
    void Second() {
        // The clock has to move first, or the tick would compute the time left from the previous
        // second.
        clock->AdvanceSecond();
        scheduler->Update(0.0f, 1.0f);
    }

    static constexpr int64_t Now = 1'700'000'000'000;
    BackendSignals signals;
    std::shared_ptr<RecordingValtorApiManager> facade = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<ManualTimeProvider> clock = std::make_shared<ManualTimeProvider>(Now);
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<ValtorLeaderboardManager> manager;
};

TEST_F(TournamentTest, WithIntervalNTheBoardIsAskedForEveryNPlusOneSeconds) {
    for (int interval : {0, 2}) {
        SCOPED_TRACE(interval);
        facade->Calls.clear();
        Start(interval);
        EXPECT_EQ(facade->Count("GetHardCurrencyLeaderboard"), 1u);
        for (int i = 0; i < 6; ++i) Second();
        // Integer division: interval 0 gives 1 + 6/1 = 7 requests, interval 2 gives 1 + 6/3 = 3.
        EXPECT_EQ(facade->Count("GetHardCurrencyLeaderboard"), 1u + 6u / (interval + 1));
        // Both rounds share one scheduler and facade, so a manager left running would add its
        // requests to the next round's count.
        manager->Dispose();
    }
}

TEST_F(TournamentTest, TheCountdownShowsAllTheHoursAndFollowsTheServerClockOncePerSecond) {
    Start(100);
    EXPECT_EQ(manager->TimeLeft().Value(), "");
    // 48 hours, 5 minutes and 9 seconds; two full days must show as 48 hours rather than roll
    // over.
    const int64_t span = ((2 * 24 + 0) * 3600 + 5 * 60 + 9) * 1000;
    Board(Now + span);
    EXPECT_EQ(manager->TimeLeft().Value(), "48:05:09");

    std::vector<std::string> shown;
    auto watch = manager->TimeLeft().Subscribe([&](const std::string& text) { shown.push_back(text); });
    // Ten frames of 0.05 add up to half a second, short of a tick. The single entry is the current
    // text, delivered on subscribing.
    for (int frame = 0; frame < 10; ++frame) scheduler->Update(0.0f, 0.05f);
    EXPECT_EQ(shown.size(), 1u) << "frames inside a second change nothing";
    Second();
    EXPECT_EQ(manager->TimeLeft().Value(), "48:05:08");

    EXPECT_EQ(ValtorLeaderboardManager::FormatTimeLeft(((24 + 2) * 3600 + 3 * 60 + 4)), "26:03:04");
    EXPECT_EQ(ValtorLeaderboardManager::FormatTimeLeft(5), "00:00:05");
}

TEST_F(TournamentTest, AtTheEndItShowsZeroAndAsksAgainTenSecondsLater) {
    Start(100);
    Board(Now + 2'000);
    Second();
    EXPECT_EQ(manager->TimeLeft().Value(), "00:00:01");
    Second();
    EXPECT_EQ(manager->TimeLeft().Value(), "00:00:00");
    const std::size_t asked = facade->Count("GetHardCurrencyLeaderboard");

    // The interval of 100 keeps regular polling out of this test, so any extra request comes from
    // the ten-second delay after the end.
    for (int i = 0; i < 9; ++i) Second();
    EXPECT_EQ(facade->Count("GetHardCurrencyLeaderboard"), asked);
    Second();
    EXPECT_EQ(facade->Count("GetHardCurrencyLeaderboard"), asked + 1);
    for (int i = 0; i < 12; ++i) Second();
    EXPECT_EQ(facade->Count("GetHardCurrencyLeaderboard"), asked + 1) << "the delay runs once";

    // A later board starts the countdown again.
    Board(clock->NetworkTimeMM().Value() + 61'000);
    EXPECT_EQ(manager->TimeLeft().Value(), "00:01:01");
}

TEST_F(TournamentTest, ABoardThatHasAlreadyEndedStartsNoCountdown) {
    Start(100);
    Board(Now - 1);
    Second();
    EXPECT_EQ(manager->TimeLeft().Value(), "");

    // While counting, the backend's word on the end still holds: it has ended.
    Board(Now + 10'000);
    // The end is now in the past while a countdown runs, so the text must stop at zero and not go
    // negative.
    Board(Now - 5'000);
    Second();
    EXPECT_EQ(manager->TimeLeft().Value(), "00:00:00");
}

TEST(LeaderboardsOverThePeer, TheBoardsArriveAndTheTournamentCountsDownToItsEnd) {
    FacadeRig rig(GameFixturesDir());
    RecordingSignalLog log(*rig.Bus);
    log.Record<SignalLeaderboardList>("LeaderboardList").Record<SignalHardCurrencyLeaderboardList>("Tournament");
    auto profile = std::make_shared<PlayerProfile>();
    profile->TotalEarningSoftCurrency = mpz_class(5000);
    auto clock = std::make_shared<ManualTimeProvider>(1'700'000'000'000);
    auto settings = Settings(60, 60, 60);
    LeaderboardManager earnings(rig.Facade, profile, settings, rig.Scheduler);
    ValtorLeaderboardManager tournament(rig.Bus, rig.Facade, settings, clock, rig.Scheduler);
    rig.SignIn();
    tournament.Initialize();
    earnings.Initialize();

    // The score report adds no line to the log, so the request count is needed to know that it
    // went out too.
    ASSERT_TRUE(rig.Until([&] { return log.Lines.size() == 2 && rig.Peer->Requests().size() == 3; }));
    const auto* board = log.Last<SignalLeaderboardList>();
    ASSERT_EQ(board->Reply.Top.size(), 2u);
    // Scores are compared as text, which keeps every digit of a number this large.
    EXPECT_EQ(board->Reply.Top[0].Score, "123456789012345678901234567890");
    const auto* cup = log.Last<SignalHardCurrencyLeaderboardList>();
    ASSERT_TRUE(cup->Reply.MyPlace.has_value());
    EXPECT_EQ(cup->Reply.MyPlace->Place, 7);
    // Nothing advances the clock here, so the text is the full 100 seconds from its starting value
    // to the board's end.
    EXPECT_EQ(tournament.TimeLeft().Value(), "00:01:40");

    bool shared = false;
    for (const auto& request : rig.Peer->Requests()) {
        // The score travels as a quoted string inside the JSON query value, hence the escaped
        // quotes around 5000.
        if (request.Path == "/api/sharescore") shared = request.QueryValue("json").find("\"Score\":\"5000\"") != std::string::npos;
    }
    EXPECT_TRUE(shared);
    tournament.Dispose();
    earnings.Dispose();
}

}  // namespace
}  // namespace tindrel::testing
