/*
 * Follows one rewarded video from the tap on an ad button to the boost signal it earns, in the
 * game scene of a release build. The content unlock puts the HUD's speed button within reach, that
 * button opens the boost window, and the window's ad button starts the video. The SDK works on a
 * thread of its own, so the test alternates waiting for it with the rig's loop until the result
 * reaches the bus.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/settings/GameContentVo.h"
#include "foundation/interfaces/IAdWrapper.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalSpeedBoost.h"
#include "monetisation/ads/AdWrapper.h"
#include "monetisation/ads/AdsSettings.h"
#include "platform/di/Container.h"
#include "platform/sdk/ads/AdSdkStandIn.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/windows/WindowController.h"

namespace tindrel::testing {
namespace {

// The network's key and ad-unit ids, as a deployment sets them, for one test.
struct AdNetworkEnvironment {
    AdNetworkEnvironment() {
        // The last argument makes setenv replace a value the process already has, so the test sees
        // these ids whatever the shell exports.
        setenv(AdsSettings::AppIdVariable, "sdk-key", 1);
        setenv(AdsSettings::RewardedVideoIdVariable, "video-unit", 1);
        setenv(AdsSettings::InterstitialIdVariable, "inter-unit", 1);
    }
    ~AdNetworkEnvironment() {
        unsetenv(AdsSettings::AppIdVariable);
        unsetenv(AdsSettings::RewardedVideoIdVariable);
        unsetenv(AdsSettings::InterstitialIdVariable);
    }
};

// A build with the ad network: the speed boost's free button plays a rewarded
// video from the SDK's thread, and the boost comes once it has been watched.
TEST(AdNetworkGameTest, TheFreeSpeedBoostComesAfterTheVideoAndTheBoostScreenStaysOpen) {
    // Stands before the rig so that the variables exist while the composition is built and, as
    // locals are destroyed in reverse, outlast it.
    AdNetworkEnvironment environment;
    StartupRig rig(BuildSetting(BuildType::Release, false).WithAdNetwork(true));
    di::Container* game = rig.EnterGame();
    ASSERT_TRUE(game);
    auto ads = game->Resolve<IAdWrapper>();
    ASSERT_NE(std::dynamic_pointer_cast<AdWrapper>(ads), nullptr);
    auto sdk = game->Resolve<sdk::AdSdkStandIn>();
    ASSERT_TRUE(rig.Until([&] {
        sdk->WaitUntilIdle();
        return ads->IsVideoLoaded();
    }));

    std::vector<int64_t> boosts;
    auto boostSubscription =
        game->Bus().Subscribe<SignalSpeedBoost>([&](const SignalSpeedBoost& signal) { boosts.push_back(signal.Seconds); });
    GameContentVo speed;
    speed.Key = GameContentType::SpeedBoost;
    game->Bus().Fire(SignalContentUnlocked(speed));
    rig.Frame();
    auto windows = game->Resolve<WindowController>();
    ASSERT_TRUE(rig.Click("GameplayHudSpeed"));
    ASSERT_EQ(windows->Stack().back()->Name(), "SpeedBoost");

    ASSERT_TRUE(rig.Click("SpeedBoostAdsButton"));
    // Until returns at the first boost, so one more frame runs afterwards to give a second,
    // unwanted boost the chance to show up in the count.
    ASSERT_TRUE(rig.Until([&] {
        sdk->WaitUntilIdle();
        return !boosts.empty();
    }));
    rig.Frame();
    EXPECT_EQ(boosts.size(), 1u);
    const auto calls = sdk->Calls();
    // The unit id in the recorded call is the one from the environment, which proves that the
    // rewarded id was used and not the interstitial one.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowRewardedAd video-unit"), calls.end());
    EXPECT_EQ(windows->Stack().back()->Name(), "SpeedBoost");
}

}  // namespace
}  // namespace tindrel::testing
