/*
 * Checks the service that pings the backend on a timer and reacts to the answers. The rig moves
 * time through a scheduler and fires the answers itself, so a ping and its reply are independent
 * steps. A failure opens the reconnect window, a success closes it and restarts the count, and one
 * failure beyond the tolerated number loads the menu and ends the pinging.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/connection/KeepAliveService.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/signals/SignalKeepAlive.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "tests/support/backend/BackendRig.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/foundation/RecordingLoadLevelService.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

// The service with pings every `frequency` seconds and `attempts` tolerated failures.
struct KeepAliveRig {
    KeepAliveRig(int frequency, int attempts) {
        GameSettingVo setting;
        setting.KeepAliveFrequency = frequency;
        setting.KeepAliveAttemptsAmount = attempts;
        // The settings are filled before Initialize, so the period and the number of attempts are
        // in place when the service starts.
        settings->SetGameSetting(setting);
        log.Record<SignalWindowOpen>("WindowOpen", [](const SignalWindowOpen& s) { return s.WindowType; })
            .Record<SignalWindowBack>("WindowBack");
        service->Initialize();
        // An empty frame lets the timer begun in Initialize take its start; later calls to Seconds
        // then count in full.
        scheduler->Update(0.0f, 0.0f);
    }
    ~KeepAliveRig() { service->Dispose(); }

    void Seconds(float seconds) { scheduler->Update(0.0f, seconds); }
    void Ping(bool up) { signals.Bus->Fire(SignalKeepAlive(up)); }
    // One ping period, answered as given.
    void Round(bool up) {
        // Two seconds equal the frequency of the rigs that use Round, so each call covers one
        // ping. With another frequency the two would drift apart.
        Seconds(2.0f);
        Ping(up);
    }

    BackendSignals signals;
    // The log is tied to the bus, so signals must be declared above it; the service comes last
    // because it takes the members before it.
    RecordingSignalLog log{*signals.Bus};
    std::shared_ptr<RecordingValtorApiManager> facade = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<RecordingLoadLevelService> levels = std::make_shared<RecordingLoadLevelService>();
    std::shared_ptr<GameSettingsDatabase> settings = std::make_shared<GameSettingsDatabase>();
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<KeepAliveService> service =
        std::make_shared<KeepAliveService>(signals.Bus, levels, facade, settings, scheduler);
};

TEST(KeepAliveService, PingsOnceEveryPeriodWhateverTheReplies) {
    KeepAliveRig rig(2, 5);
    rig.Seconds(1.9f);
    EXPECT_EQ(rig.facade->Count("KeepAlive"), 0u);
    // 1.9 and 0.1 seconds add up to the period of 2, so the first ping falls due here and not at
    // start.
    rig.Seconds(0.1f);
    EXPECT_EQ(rig.facade->Count("KeepAlive"), 1u);
    rig.Seconds(2.0f);
    rig.Seconds(2.0f);
    EXPECT_EQ(rig.facade->Count("KeepAlive"), 3u) << "the timer does not wait for the reply";
}

TEST(KeepAliveService, WithNTolerated_FailureNPlusOneReturnsToTheMenuAndPingingStops) {
    // With 2 attempts, failure 1 opens the window, failure 2 is tolerated and failure 3 loads the
    // menu. With 0 the inner loop does not run, so no window is open yet when it ends.
    for (int attempts : {0, 1, 2, 4}) {
        SCOPED_TRACE(attempts);
        KeepAliveRig rig(2, attempts);
        for (int failure = 1; failure <= attempts; ++failure) {
            rig.Round(false);
            EXPECT_EQ(rig.levels->MenuLoads, 0) << "failure " << failure << " is tolerated";
        }
        EXPECT_EQ(rig.log.Lines, attempts == 0 ? Lines{} : Lines{"WindowOpen(ReconnectWindow)"})
            << "the pop-up opens once";

        // For 0 attempts this is the first failure, and it both opens the window and loads the
        // menu. For the others the window is already open and must not open again.
        rig.Round(false);
        EXPECT_EQ(rig.levels->MenuLoads, 1);
        EXPECT_EQ(rig.log.Lines, Lines{"WindowOpen(ReconnectWindow)"});

        // The count is taken after the return to the menu, and two more periods with failed
        // answers must leave it as it is.
        const std::size_t pings = rig.facade->Count("KeepAlive");
        rig.Round(false);
        rig.Round(false);
        EXPECT_EQ(rig.facade->Count("KeepAlive"), pings) << "no pings after the return to the menu";
        EXPECT_EQ(rig.levels->MenuLoads, 1) << "late replies ask for the menu no more";
    }
}

TEST(KeepAliveService, ASuccessClosesThePopUpItOpenedAndStartsTheCountAgain) {
    KeepAliveRig rig(2, 1);
    rig.Round(true);
    EXPECT_TRUE(rig.log.Lines.empty()) << "nothing to close";

    // With one tolerated failure, two in a row would load the menu. The success between them
    // resets the count, so the second failure opens the window anew instead.
    rig.Round(false);
    rig.Round(true);
    rig.Round(false);
    rig.Round(true);
    EXPECT_EQ(rig.log.Lines, (Lines{"WindowOpen(ReconnectWindow)", "WindowBack", "WindowOpen(ReconnectWindow)",
                                    "WindowBack"}));
    EXPECT_EQ(rig.levels->MenuLoads, 0);
}

TEST(KeepAliveService, ANonPositiveFrequencyIdles) {
    KeepAliveRig rig(0, 1);
    rig.Seconds(10.0f);
    // With a frequency of zero even a failed answer arriving from elsewhere opens no window.
    rig.Ping(false);
    EXPECT_EQ(rig.facade->Count("KeepAlive"), 0u);
    EXPECT_TRUE(rig.log.Lines.empty());
}

TEST(KeepAliveService, DisposedWithTheSceneItStops) {
    KeepAliveRig rig(2, 0);
    // Zero tolerated failures make this strict: if the disposed service still heard the reply, the
    // menu would load at once. The rig's destructor disposes it a second time.
    rig.service->Dispose();
    rig.Round(false);
    EXPECT_EQ(rig.facade->Count("KeepAlive"), 0u);
    EXPECT_EQ(rig.levels->MenuLoads, 0);
}

}  // namespace
}  // namespace tindrel::testing
