/*
 * Checks the clock that TimeProvider keeps in milliseconds and whole seconds. It asks the facade
 * for the time at start and on each sync signal, counts on by itself from scheduler ticks, and
 * takes over the value of a positive reply. Replies are fired on the bus by the tests, since the
 * facade here just records that it was asked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "backend/clock/TimeProvider.h"
#include "foundation/signals/SignalNetworkTime.h"
#include "foundation/signals/SignalSyncTime.h"
#include "foundation/signals/SignalTimeUpdated.h"
#include "platform/engine/EngineTime.h"
#include "tests/support/backend/BackendRig.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

class TimeProviderTest : public ::testing::Test {
protected:
    TimeProviderTest() {
        // Subscribed before Initialize, so an announcement made while starting would be counted
        // too.
        updates = Bus->Subscribe<SignalTimeUpdated>([this]() { ++timeUpdated; });
        clock->Initialize();
    }
    ~TimeProviderTest() override { clock->Dispose(); }

    // One frame of real time; work started in a frame is first due in the next.
    void Seconds(float seconds) {
        scheduler->Update(0.0f, 0.0f);
        // Time passes through the second argument; the first stays at zero throughout these tests.
        scheduler->Update(0.0f, seconds);
    }
    // Both values are read together to show that they agree: 1700000000123 milliseconds must go
    // with 1700000000 seconds, the fraction being dropped.
    std::pair<int64_t, int64_t> Values() const { return {clock->NetworkTimeMM().Value(), clock->NetworkTimeS().Value()}; }

    BackendSignals signals;
    // An alias for the bus inside signals, so it has to be declared after it.
    std::shared_ptr<di::SignalBus>& Bus = signals.Bus;
    std::shared_ptr<RecordingValtorApiManager> facade = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<TimeProvider> clock =
        std::make_shared<TimeProvider>(Bus, facade, scheduler, std::make_shared<engine::EngineTime>());
    int timeUpdated = 0;
    // Declared last and therefore destroyed first, before the counter and the bus that its
    // callback depends on.
    rx::Disposable updates;
};

TEST_F(TimeProviderTest, AsksOnceAtStartAndCountsFromZeroUntilAnswered) {
    // The single request comes from Initialize in the fixture's constructor.
    EXPECT_EQ(facade->Count("NetworkTime"), 1u);
    EXPECT_EQ(Values(), std::make_pair(int64_t{0}, int64_t{0}));
    Seconds(1.0f);
    Seconds(1.0f);
    EXPECT_EQ(Values(), std::make_pair(int64_t{2000}, int64_t{2}));
}

TEST_F(TimeProviderTest, AGoodReplyReplacesTheCountAndTicksGoOnFromIt) {
    Seconds(1.0f);
    Bus->Fire(SignalNetworkTime(1'700'000'000'123));
    EXPECT_EQ(Values(), std::make_pair(int64_t{1'700'000'000'123}, int64_t{1'700'000'000}));
    EXPECT_EQ(timeUpdated, 1);

    // A tick adds 1000 to the received value and so keeps its 123 milliseconds.
    Seconds(1.0f);
    EXPECT_EQ(Values(), std::make_pair(int64_t{1'700'000'001'123}, int64_t{1'700'000'001}));

    // A later reply may step the clock back: it is the backend's word.
    Bus->Fire(SignalNetworkTime(1'700'000'000'500));
    EXPECT_EQ(Values(), std::make_pair(int64_t{1'700'000'000'500}, int64_t{1'700'000'000}));
}

TEST_F(TimeProviderTest, AFailedOrNonPositiveReplyKeepsCountingAndStillAnnouncesItself) {
    // One good reply and two bad ones make three announcements, yet the clock stays at 5000. The
    // tick below then continues from there to 6000, not from zero.
    Bus->Fire(SignalNetworkTime(5'000));
    for (const int64_t bad : {int64_t{0}, int64_t{-7}}) {
        Bus->Fire(SignalNetworkTime(bad));
        EXPECT_EQ(Values(), std::make_pair(int64_t{5'000}, int64_t{5}));
    }
    EXPECT_EQ(timeUpdated, 3);
    Seconds(1.0f);
    EXPECT_EQ(Values(), std::make_pair(int64_t{6'000}, int64_t{6}));
}

TEST_F(TimeProviderTest, EachSyncAsksAgainAndEachReplyAnnouncesOnce) {
    Bus->Fire(SignalSyncTime());
    Bus->Fire(SignalSyncTime());
    // The request at start plus one for each sync. The clock does not hold back a second question
    // while the first is unanswered.
    EXPECT_EQ(facade->Count("NetworkTime"), 3u);
    Bus->Fire(SignalNetworkTime(10'000));
    Bus->Fire(SignalNetworkTime(11'000));
    EXPECT_EQ(timeUpdated, 2);
    EXPECT_EQ(Values(), std::make_pair(int64_t{11'000}, int64_t{11}));
}

TEST_F(TimeProviderTest, ObserversSubscribedFirstHearEveryChange) {
    std::vector<int64_t> seconds;
    auto watching = clock->NetworkTimeS().Subscribe([&](int64_t s) { seconds.push_back(s); });
    Seconds(1.0f);
    Bus->Fire(SignalNetworkTime(60'000));
    // The leading 0 is the current value, delivered on subscribing; 1 comes from the tick and 60
    // from the reply of 60000 milliseconds.
    EXPECT_EQ(seconds, (std::vector<int64_t>{0, 1, 60}));
}

TEST_F(TimeProviderTest, DisposedItNeitherCountsNorHearsReplies) {
    clock->Dispose();
    Seconds(1.0f);
    // The fixture's own subscription is still alive, so a timeUpdated of zero shows that the
    // disposed clock did not react to this reply.
    Bus->Fire(SignalNetworkTime(9'000));
    Bus->Fire(SignalSyncTime());
    EXPECT_EQ(Values(), std::make_pair(int64_t{0}, int64_t{0}));
    EXPECT_EQ(facade->Count("NetworkTime"), 1u);
    EXPECT_EQ(timeUpdated, 0);
}

}  // namespace
}  // namespace tindrel::testing
