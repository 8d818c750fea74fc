/*
 * Exercises the wrapper over a single network: when it preloads, when it shows, and when it opens
 * and closes the waiting window. A test sends requests to the wrapper, reports network states by
 * hand, then compares the network's calls with the recorded signals. The rig also controls time,
 * through the scheduler, and the name of the top window, which decides whether the wrapper sends
 * back.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "foundation/interfaces/WindowState.h"
#include "foundation/signals/SignalDeclarations.h"
#include "monetisation/ads/AdWrapper.h"
#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"
#include "platform/rx/Scheduler.h"
#include "tests/monetisation/ads/AdSignalLines.h"
#include "tests/monetisation/ads/ScriptedAdManager.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

struct WrapperRig {
    WrapperRig() {
        DeclareProjectSignals(project);
        DeclareWindowSignals(project);
        RecordAdSignals(log);
        // The waiting window, once opened, is the top window unless a test says otherwise.
        waiting = project.Bus().Subscribe<SignalOpenWaiting>([this] { Window->Name = "Waiting"; });
        ads.Initialize();
    }
    // The network's started event makes the wrapper send one preload of each kind. Both records
    // are then cleared, so a test that calls this begins with two preloads out and empty lists.
    void Start() {
        manager->Start();
        log.Clear();
        manager->Calls.clear();
    }
    void Seconds(float seconds) { scheduler->Update(seconds, seconds); }

    di::Container project;
    RecordingSignalLog log{project.Bus()};
    std::shared_ptr<ScriptedAdManager> manager = std::make_shared<ScriptedAdManager>();
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<WindowState> Window = std::make_shared<WindowState>();
    // Built from the members above, so it must stay declared after them. The deleter does nothing
    // because the container owns the bus.
    AdWrapper ads{std::shared_ptr<di::SignalBus>(&project.Bus(), [](di::SignalBus*) {}), manager, scheduler, Window};
    rx::Disposable waiting;
};

TEST(AdWrapperTest, StartUpAsksOnceForEachKindWhenTheNetworkHasStarted) {
    WrapperRig rig;
    EXPECT_EQ(rig.manager->Calls, (Lines{"net initialize"}));
    // Requests made before the network has started are held back. These two and the start-up
    // preload become one call.
    rig.ads.PreloadInterstitial();
    rig.ads.PreloadInterstitial();
    rig.manager->Start();
    EXPECT_EQ(rig.manager->Calls, (Lines{"net initialize", "net preload interstitial", "net preload video"}));
    // A preload already out is not asked for again.
    rig.ads.PreloadVideo();
    EXPECT_EQ(rig.manager->Calls.size(), 3u);
    rig.manager->FailVideo("no fill");
    EXPECT_EQ(rig.log.Lines, (Lines{"error(AdError no fill)", "video(none Fail none)"}));
}

TEST(AdWrapperTest, ARewardedVideoWatchedToTheEndRewardsItsPlaceAndClosesTheWaitingWindow) {
    WrapperRig rig;
    rig.Start();
    rig.manager->ReportVideo(EAdVideoState::Loaded);
    EXPECT_TRUE(rig.ads.IsVideoLoaded());
    rig.log.Clear();

    rig.ads.PreloadAndShowVideo(AdPlace::BuyFreeUnit, std::any(7));
    rig.manager->ReportVideo(EAdVideoState::Open);
    rig.manager->ReportVideo(EAdVideoState::Complete);
    rig.manager->ReportVideo(EAdVideoState::Close);
    EXPECT_EQ(rig.manager->Calls, (Lines{"net show video"}));
    // The video was already loaded, so it is shown without a preload. The reward line comes before
    // the Complete state, back comes before the Close state, and the value 7 is no longer attached
    // at Close.
    EXPECT_EQ(rig.log.Lines, (Lines{"open waiting", "impression(1 game.shopbuy)", "video(game.shopbuy Open 7)",
                                    "complete(game.shopbuy 7)", "video(game.shopbuy Complete 7)", "back",
                                    "video(game.shopbuy Close none)"}));
    EXPECT_FALSE(rig.ads.IsVideoLoaded());
    EXPECT_FALSE(rig.ads.Video().IsWaitingWindowOpen());
}

TEST(AdWrapperTest, AVideoAskedForWhileItsPreloadIsOutIsShownWhenItLoads) {
    WrapperRig rig;
    rig.Start();  // the start-up preload is out
    rig.ads.PreloadAndShowVideo(AdPlace::Spin);
    // With a preload out, the request is only remembered, and the waiting window opens when the
    // load arrives. The impression then precedes the Loaded signal, which already carries the
    // place.
    EXPECT_EQ(rig.log.Lines, Lines{});
    rig.manager->ReportVideo(EAdVideoState::Loaded);
    EXPECT_EQ(rig.manager->Calls, (Lines{"net show video"}));
    EXPECT_EQ(rig.log.Lines, (Lines{"open waiting", "impression(1 game.spin)", "video(game.spin Loaded none)"}));
}

TEST(AdWrapperTest, AfterTheTenSecondTimeoutALateLoadOnlyMarksTheVideoLoaded) {
    WrapperRig rig;
    rig.Start();
    // Without this the request below would wait on the start-up preload, as in the test above, and
    // no waiting window would open yet.
    rig.manager->ReportVideo(EAdVideoState::Fail);  // the start-up preload failed
    rig.log.Clear();
    rig.ads.PreloadAndShowVideo(AdPlace::SpeedBoost);
    EXPECT_EQ(rig.log.Lines, (Lines{"open waiting"}));
    rig.Seconds(9.9f);
    EXPECT_TRUE(rig.ads.Video().IsWaitingWindowOpen());
    // 9.9 + 0.2 = 10.1 seconds, just past the limit. The request is forgotten, so the later load
    // gives the network no show call.
    rig.Seconds(0.2f);
    EXPECT_EQ(rig.log.Lines, (Lines{"open waiting", "back"}));
    EXPECT_FALSE(rig.ads.Video().IsWaitingToShow());

    rig.manager->ReportVideo(EAdVideoState::Loaded);
    EXPECT_TRUE(rig.ads.IsVideoLoaded());
    EXPECT_EQ(rig.manager->Calls, (Lines{"net preload video"}));
}

// The waiting window closes itself when the ad loads; by the time the video
// closes, the screen that asked for it is on top and must stay open.
TEST(AdWrapperTest, HidingTheWaitingWindowNeverClosesAnotherWindow) {
    WrapperRig rig;
    rig.Start();
    rig.ads.PreloadAndShowVideo(AdPlace::SpeedBoost);
    rig.manager->ReportVideo(EAdVideoState::Loaded);
    rig.manager->ReportInterstitial(EAdInterstitialState::Loaded);
    // Opening the waiting window made the rig name it as the top one; this puts the asking screen
    // on top instead. Close then clears the open flag without sending back.
    rig.Window->Name = "SpeedBoost";
    rig.log.Clear();
    rig.manager->ReportVideo(EAdVideoState::Close);
    EXPECT_EQ(rig.log.Lines, (Lines{"video(game.speedboost Close none)"}));
    EXPECT_FALSE(rig.ads.Video().IsWaitingWindowOpen());

    // While it is on top, it is the one closed.
    rig.ads.PreloadAndShowInterstitial(AdPlace::UpgradeUnit);
    // The interstitial has not closed, so its waiting window is still open and on top. Dispose()
    // closes it, which gives the final back.
    rig.ads.Dispose();
    EXPECT_EQ(rig.log.Lines, (Lines{"video(game.speedboost Close none)", "open waiting", "impression(3 game.upgrade)",
                                    "back"}));
}

TEST(AdWrapperTest, InterstitialsShowWhenLoadedAndAFailedOneShowsTheNoAdsToastEvenUnasked) {
    WrapperRig rig;
    rig.Start();
    rig.manager->ReportInterstitial(EAdInterstitialState::Fail);
    EXPECT_EQ(rig.log.Lines, (Lines{"toast(Ui.GameplayNotifications.NoAds)", "interstitial(none Fail)"}));
    rig.log.Clear();

    rig.ads.ShowInterstitial(AdPlace::UpgradeUnit);  // nothing loaded: nothing happens
    // The start-up preload has failed, so this one reaches the network. The ShowInterstitial
    // before it left no request behind: the single show call comes from here.
    rig.ads.PreloadAndShowInterstitial(AdPlace::UpgradeUnit);
    rig.manager->ReportInterstitial(EAdInterstitialState::Loaded);
    rig.manager->ReportInterstitial(EAdInterstitialState::Close);
    EXPECT_EQ(rig.manager->Calls, (Lines{"net preload interstitial", "net show interstitial"}));
    EXPECT_EQ(rig.log.Lines, (Lines{"open waiting", "impression(3 game.upgrade)", "interstitial(game.upgrade Loaded)",
                                    "back", "interstitial(game.upgrade Close)"}));
}

TEST(AdWrapperTest, BannersShowOnceUntilHiddenAndStatesOutOfRangeThrowBeforeAnySignal) {
    WrapperRig rig;
    rig.Start();
    rig.ads.ShowBanner(AdPlace::Spin);
    rig.ads.ShowBanner(AdPlace::Spin);
    EXPECT_TRUE(rig.ads.IsBannerActive());
    rig.ads.HideBanner();
    rig.ads.HideBanner();
    EXPECT_EQ(rig.manager->Calls, (Lines{"net show banner", "net hide banner"}));
    EXPECT_EQ(rig.log.Lines, (Lines{"impression(2 game.spin)"}));
    rig.log.Clear();

    // The report runs the wrapper's callback directly, so its exception comes straight out here.
    // The empty log below shows that the range is checked before a signal is sent.
    EXPECT_THROW(rig.manager->ReportVideo(static_cast<EAdVideoState>(7)), core::ArgumentOutOfRangeException);
    EXPECT_THROW(rig.manager->ReportInterstitial(static_cast<EAdInterstitialState>(6)),
                 core::ArgumentOutOfRangeException);
    EXPECT_EQ(rig.log.Lines, Lines{});
}

}  // namespace
}  // namespace tindrel::testing
