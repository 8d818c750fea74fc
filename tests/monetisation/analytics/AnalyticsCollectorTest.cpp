/*
 * Checks which analytics event follows from each game signal. The fixture builds a project
 * container that holds the recording analytics and a child container for the game scene, where the
 * collector is installed. A test fires a signal on one of the two buses and compares the recorded
 * lines. Signals reach the collector from the scene's bus and from the project's, until the scene
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/content/economy/LevelModel.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/signals/HardPlace.h"
#include "foundation/signals/SignalAccountIsAlreadyTiedError.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalDeviceIsOccupiedError.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalOpenedFromNotification.h"
#include "foundation/signals/SignalSendError.h"
#include "foundation/signals/SignalTutorialComplete.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "monetisation/MonetisationInstallers.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "tests/support/economy/EconomyFakes.h"

namespace tindrel::testing {
namespace {

// The project's and the game scene's containers as the game has them, with
// the analytics recorded and the collector installed in the game scene.
class AnalyticsCollectorTest : public ::testing::Test {
protected:
    // Signals are declared and the analytics bound before anything starts, and the project starts
    // before its child scene, so the collector's surroundings are complete when it begins.
    void SetUp() override {
        DeclareProjectSignals(project);
        project.Bind<IAnalyticsWrapper>().FromInstance(std::static_pointer_cast<IAnalyticsWrapper>(analytics));
        DeclareGameSignals(game);
        InstallAnalyticsCollector(game);
        project.Start();
        game.Start();
    }

    static SignalLevelUp LevelUp(int32_t level) {
        // The level in the model is what the event shows: LevelUp(7) is expected as "lvl=7", and
        // the 6 passed beside it does not appear.
        LevelModel model;
        model.Level = level;
        return SignalLevelUp(model, level - 1, nullptr);
    }

    di::Container project;
    // Refers to a child that the project owns, so it must not be used again once DestroyChild has
    // run.
    di::Container& game = project.CreateChild();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(AnalyticsCollectorTest, EachCollectedSignalSendsItsEventWithItsTextParameters) {
    struct Case {
        std::function<void(di::SignalBus&)> fire;
        std::string event;
    };
    // Each row pairs a signal with the one line it must record. In the last row only the first
    // text of the error shows in the line; "at load" does not.
    const std::vector<Case> cases = {
        {[](di::SignalBus& bus) { bus.Fire(LevelUp(7)); }, "player.level lvl=7"},
        {[](di::SignalBus& bus) { bus.Fire(SignalDebitHardPlace(HardPlace::SpeedBoost)); },
         "hard.count.gain placement=speedboost"},
        {[](di::SignalBus& bus) { bus.Fire(SignalDebitHardPlace(HardPlace::Shop)); }, "hard.count.gain placement=shop"},
        {[](di::SignalBus& bus) { bus.Fire(SignalOpenedFromNotification("freespins")); },
         "notification opened_from=freespins"},
        {[](di::SignalBus& bus) { bus.Fire(SignalDeviceIsOccupiedError()); }, "unlink.error data=DeviceIsOccupied"},
        {[](di::SignalBus& bus) { bus.Fire(SignalAccountIsAlreadyTiedError()); },
         "unlink.error data=AccountIsAlreadyTied"},
        {[](di::SignalBus& bus) { bus.Fire(SignalSendError("ad failed", "at load")); }, "error ad failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Events add up over the loop, so they are cleared to leave only this row's line for the
        // comparison.
        analytics->Events.clear();
        c.fire(game.Bus());
        EXPECT_EQ(analytics->Events, (std::vector<std::string>{c.event}));
    }
}

TEST_F(AnalyticsCollectorTest, ATutorialIsOneEventWithItsNameAsTheParameterAndThePhaseAsItsValue) {
    game.Bus().Fire(SignalTutorialStart("UnitShop"));
    game.Bus().Fire(SignalTutorialComplete("UnitShop"));
    EXPECT_EQ(analytics->Events,
              (std::vector<std::string>{"game.tutorial.step UnitShop=start", "game.tutorial.step UnitShop=complete"}));
}

TEST_F(AnalyticsCollectorTest, AnAppOpenFromANotificationIsLoggedWithItsPlace) {
    core::LogCapture log;
    // Fired on the project's bus, not the scene's: the collector in the child scene must still
    // hear it.
    project.Bus().Fire(SignalOpenedFromNotification("dailyquests"));
    EXPECT_TRUE(log.Contains("[AnalyticsCollector] NotificationCallback => notificationCallback != null => "
                             "_analyticsWrapper.Event(notification,dailyquests)"));
    EXPECT_EQ(analytics->Events, (std::vector<std::string>{"notification opened_from=dailyquests"}));
}

TEST_F(AnalyticsCollectorTest, NothingIsCollectedOnceTheGameSceneHasEnded) {
    project.DestroyChild(game);
    // The scene's bus went with the scene, so both signals go through the project's bus, where a
    // subscription left behind by the collector would show up as an event.
    project.Bus().Fire(SignalDebitHardPlace(HardPlace::Shop));
    project.Bus().Fire(SignalOpenedFromNotification("freespins"));
    EXPECT_TRUE(analytics->Events.empty());
}

}  // namespace
}  // namespace tindrel::testing
