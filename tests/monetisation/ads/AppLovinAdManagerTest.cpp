/*
 * Tests the adapter between an ad SDK that reports on its own thread and callbacks that must run
 * on the main thread. Events wait for Tick() and are handed on there; failed loads are tried again
 * after a delay timed by the scheduler. The tests therefore wait for the SDK to go idle before
 * each tick. Others cover the error table, the whole chain from SDK to wrapper signals, and
 * settings read from the environment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/signals/SignalDeclarations.h"
#include "foundation/interfaces/WindowState.h"
#include "monetisation/ads/AdWrapper.h"
#include "monetisation/ads/AdsSettings.h"
#include "monetisation/ads/AppLovinAdManager.h"
#include "monetisation/ads/AppLovinErrors.h"
#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"
#include "platform/rx/Scheduler.h"
#include "platform/sdk/ads/AdSdkStandIn.h"
#include "tests/monetisation/ads/AdSignalLines.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

std::shared_ptr<AdsSettings> UnitIds() {
    auto settings = std::make_shared<AdsSettings>();
    settings->appId = "sdk-key";
    settings->interstitialId = "inter-unit";
    settings->rewardedVideoId = "video-unit";
    return settings;
}

// The adapter over the SDK stand-in, whose events come on its own thread;
// Frame() is one main-thread frame: the adapter's tick, then the timers.
struct AdapterRig {
    // The listeners capture this, so a rig must not be copied or moved.
    AdapterRig() {
        manager.ListenError([this](const std::string& error) { Heard("error " + error); });
        manager.ListenInterstitialState([this](EAdInterstitialState s) {
            Heard("interstitial " + std::to_string(static_cast<int>(s)));
        });
        manager.ListenVideoState([this](EAdVideoState s) { Heard("video " + std::to_string(static_cast<int>(s))); });
    }
    void Heard(std::string line) {
        lines.push_back(std::move(line));
        threads.push_back(std::this_thread::get_id());
    }
    // The wait lets the SDK thread finish, so Tick() finds its events. The timers run last: a load
    // that a timer starts reaches the SDK after the wait, and its result is heard in the next
    // Frame().
    void Frame(float seconds = 0.0f) {
        sdk->WaitUntilIdle();
        manager.Tick();
        scheduler->Update(seconds, seconds);
    }
    void Start() {
        manager.Initialize();
        Frame();
    }

    std::shared_ptr<sdk::AdSdkStandIn> sdk = std::make_shared<sdk::AdSdkStandIn>();
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
    AppLovinAdManager manager{UnitIds(), sdk, scheduler};
    Lines lines;
    std::vector<std::thread::id> threads;
};

TEST(AppLovinAdManagerTest, EverySdkEventReachesTheCallbacksOnTheMainThreadInTheNextTick) {
    AdapterRig rig;
    bool started = false;
    auto startedSubscription = rig.manager.OnInitialized().Subscribe([&] { started = true; });
    rig.manager.Initialize();
    rig.sdk->WaitUntilIdle();
    EXPECT_FALSE(started);  // delivered on the SDK's thread, held for the main thread
    rig.manager.Tick();
    EXPECT_TRUE(started);

    rig.manager.PreloadVideo();
    rig.manager.PreloadInterstitial();
    rig.sdk->WaitUntilIdle();
    EXPECT_TRUE(rig.lines.empty());
    rig.Frame();
    rig.manager.ShowVideo();
    rig.Frame();
    rig.Frame();  // the load that follows the dismissal
    // 2 is Loaded, 4 Open, 6 Complete and 5 Close. One show gives 4, 6, 5 in a single frame, the
    // reward before the closing, and the last 2 is the load the adapter starts by itself on
    // dismissal.
    EXPECT_EQ(rig.lines, (Lines{"video 2", "interstitial 2", "video 4", "video 6", "video 5", "video 2"}));
    for (const auto& id : rig.threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(rig.sdk->Calls(), (Lines{"SetSdkKey", "InitializeSdk", "LoadRewardedAd video-unit",
                                       "LoadInterstitial inter-unit", "ShowRewardedAd video-unit",
                                       "LoadRewardedAd video-unit"}));
}

TEST(AppLovinAdManagerTest, FailedLoadsRetryAfterADoublingDelayThatStopsAtTheCap) {
    AdapterRig rig;
    rig.Start();
    // The wait before the retry after n failures in a row.
    const struct {
        int failures;
        float seconds;
    } table[] = {{1, 2.0f}, {2, 4.0f}, {3, 8.0f}, {5, 32.0f}, {6, 64.0f}, {7, 64.0f}, {40, 64.0f}};
    // The delay is 2 to the power of the failure count, with the exponent held at 6: 3 failures
    // give 8 seconds, 6 give 64, and 40 still give 64.
    for (const auto& row : table) EXPECT_EQ(AppLovinAdManager::RetryDelaySeconds(row.failures), row.seconds) << row.failures;

    rig.sdk->FailNextLoads(8);
    rig.manager.PreloadVideo();
    rig.Frame();
    for (int failure = 1; failure <= 7; ++failure) {
        const float wait = AppLovinAdManager::RetryDelaySeconds(failure);
        rig.Frame(wait - 0.5f);
        // Half a second before the delay is over there must be no new load. The total is the two
        // start-up calls plus one load per attempt: after failure 3 that is 2 + 3 = 5.
        EXPECT_EQ(rig.sdk->Calls().size(), 2u + failure) << "retried early after failure " << failure;
        // Completes the delay, so the timer sends the next load; the empty frame after it hears
        // that load fail and starts the next wait.
        rig.Frame(0.5f);
        rig.Frame();
    }
    // Eight loads have failed by now, but the count stops at the cap.
    EXPECT_EQ(rig.manager.VideoRetryCount(), AppLovinAdManager::MaxRetryExponent);
    // The eighth attempt failed too; the ninth loads and the count starts again.
    rig.Frame(64.0f);
    rig.Frame();
    EXPECT_EQ(rig.manager.VideoRetryCount(), 0);
    EXPECT_TRUE(rig.manager.IsVideoLoaded());
    EXPECT_EQ(rig.lines.back(), "video 2");
    // The error text is heard before the state of the same failed load.
    EXPECT_EQ(rig.lines.front(), "error " + AppLovinErrors::NO_FILL.ToString());
}

TEST(AppLovinAdManagerTest, ShowsWithNothingReadyDoNothingAndAReadyInterstitialIsNotLoadedAgain) {
    AdapterRig rig;
    rig.Start();
    rig.manager.ShowVideo();
    rig.manager.ShowInterstitial();
    rig.Frame();
    EXPECT_TRUE(rig.lines.empty());
    rig.manager.PreloadInterstitial();
    rig.Frame();
    rig.manager.PreloadInterstitial();
    rig.manager.PreloadVideo();
    rig.manager.PreloadVideo();
    rig.Frame();
    // The second interstitial preload is dropped because one is ready. Both video preloads go
    // through: the adapter does not hold one back while another is out.
    EXPECT_EQ(rig.sdk->Calls(), (Lines{"SetSdkKey", "InitializeSdk", "LoadInterstitial inter-unit",
                                       "LoadRewardedAd video-unit", "LoadRewardedAd video-unit"}));
    EXPECT_THROW(rig.manager.ShowBanner(), core::NotImplementedException);
}

TEST(AppLovinErrorsTest, CodesBecomeTheirTextFormAndUnknownCodesSaySo) {
    EXPECT_EQ(AppLovinErrors::GetErrorMessage(204),
              "_errorCode: 204, _errorMessage: General IO exception. Should not ever happen, but safe to treat like a 204");
    EXPECT_EQ(AppLovinErrors::GetErrorMessage(-1),
              "_errorCode: -1, _errorMessage: Indicates that the system is in an unexpected state.");
    EXPECT_EQ(AppLovinErrors::GetErrorMessage(0), "Unknown error");
    EXPECT_EQ(AppLovinErrors::All().size(), 15u);
    // Errors are equal when their codes are, whatever the text.
    EXPECT_EQ(AppLovinErrors::NO_FILL, AppLovinError(204, "other text"));
}

// The whole chain as the game scene has it: a reward granted by the SDK's
// thread reaches the facade's subscribers on the main thread.
TEST(AdWrapperOverTheNetworkTest, ARewardedVideoFromTheSdkThreadRewardsOnTheMainThread) {
    di::Container project;
    DeclareProjectSignals(project);
    DeclareWindowSignals(project);
    RecordingSignalLog log{project.Bus()};
    RecordAdSignals(log);
    std::vector<std::thread::id> rewardThreads;
    auto reward = project.Bus().Subscribe<SignalAdVideoComplete>(
        [&](const SignalAdVideoComplete&) { rewardThreads.push_back(std::this_thread::get_id()); });
    auto sdk = std::make_shared<sdk::AdSdkStandIn>();
    auto scheduler = std::make_shared<rx::Scheduler>();
    auto manager = std::make_shared<AppLovinAdManager>(UnitIds(), sdk, scheduler);
    auto window = std::make_shared<WindowState>();
    AdWrapper ads(std::shared_ptr<di::SignalBus>(&project.Bus(), [](di::SignalBus*) {}), manager, scheduler, window);
    // Unlike the rig's Frame(), this does not run the scheduler, so no timer fires in this test.
    auto frame = [&] {
        sdk->WaitUntilIdle();
        manager->Tick();
    };
    ads.Initialize();
    frame();  // started: the two preloads go out
    frame();  // both loaded
    ASSERT_TRUE(ads.IsVideoLoaded());
    log.Clear();

    ads.PreloadAndShowVideo(AdPlace::MewBonus);
    // No subscriber names the top window here, so the test does it. It must come before the frame
    // that delivers the closing, or the wrapper would send no back.
    window->Name = "Waiting";
    frame();
    EXPECT_EQ(log.Lines, (Lines{"open waiting", "impression(1 game.ufo)", "video(game.ufo Open none)",
                                "complete(game.ufo none)", "video(game.ufo Complete none)", "back",
                                "video(game.ufo Close none)"}));
    // The list has one entry, so this also checks that the reward is given once.
    EXPECT_EQ(rewardThreads, (std::vector<std::thread::id>{std::this_thread::get_id()}));
    frame();
    EXPECT_TRUE(ads.IsVideoLoaded());  // the next one was loaded after the dismissal
}

}  // namespace
}  // namespace tindrel::testing

namespace tindrel::testing {
namespace {

TEST(AdsSettingsTest, TheNetworksValuesComeFromTheEnvironmentAndAnOverlongOneIsLeftEmpty) {
    // The lookup is passed in, so the test supplies its own values. 5000 characters is over the
    // accepted length, and the value is dropped whole, not cut. A variable that is not set also
    // gives an empty string, and neither case disturbs the valid one.
    const auto settings = AdsSettings::FromEnvironment([](const std::string& name) -> std::optional<std::string> {
        if (name == AdsSettings::AppIdVariable) return std::string(5000, 'k');
        if (name == AdsSettings::RewardedVideoIdVariable) return std::string("video-unit");
        return std::nullopt;
    });
    EXPECT_EQ(settings.AppId(), "");
    EXPECT_EQ(settings.RewardedVideoId(), "video-unit");
    EXPECT_EQ(settings.InterstitialId(), "");
}

}  // namespace
}  // namespace tindrel::testing
