#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "startup/composition/GameComposition.h"
#include "platform/rx/Scheduler.h"
#include "platform/sdk/ads/AdSdkStandIn.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Element.h"
#include "startup/debug/AdTestInstaller.h"
#include "startup/debug/AppLovinAdTestBehaviour.h"
#include "tests/support/core/LogCapture.h"
#include "tests/support/ui/StageRig.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

// The ad test scene's container over a stage of the test's own; a frame lets
// the SDK's thread finish, then ticks the scene and runs its timers.
struct AdTestRig {
    AdTestRig() {
        // The scheduler goes into the parent container before the scene is installed, so the
        // scene's timers run on the same instance that Frame advances.
        stage.Container.Bind<rx::Scheduler>().FromInstance(scheduler);
        auto settings = std::make_shared<AdTestSettings>();
        settings->SdkKey = "test-sdk-key";
        AdTestInstaller installer(settings);
        scene.Install(installer);
        sdk = scene.Resolve<sdk::AdSdkStandIn>();
        sdk->SetAdvertisingIdentifier("ad-id-0001");
        scene.Start();
    }
    void Frame(float seconds = 0.0f) {
        sdk->WaitUntilIdle();
        scene.Tick();
        scheduler->Update(seconds, seconds);
    }
    ui::Node* Button(const std::string& name) {
        ui::Node* found = nullptr;
        std::function<void(ui::Node&)> walk = [&](ui::Node& node) {
            // The walk is depth first. An inactive node hides its whole subtree, and once a match
            // is found the remaining calls return at once, so the first match in tree order wins.
            if (found || !node.ActiveSelf()) return;
            if (const auto* mark = node.GetComponent<ui::Element>(); mark && mark->Name == name) found = &node;
            for (const auto& child : node.Children()) walk(*child);
        };
        for (const auto& root : stage.Stage->Scene().Roots()) walk(*root);
        return found;
    }
    // A player's tap at the button's centre.
    void Tap(const std::string& name) {
        ui::Node* node = Button(name);
        // A fatal assertion returns from Tap alone; the calling test runs on with the failure
        // recorded.
        ASSERT_NE(node, nullptr) << name;
        const ui::Vector2 centre = node->WorldRect().Center();
        stage.Stage->Events().PointerDown(0, centre);
        stage.Stage->Events().PointerUp(0, centre);
    }
    Lines Shows() const {
        Lines shows;
        for (const auto& call : sdk->Calls()) {
            // Searching backwards from position 0 can match only at the start, so this keeps the
            // calls that begin with Show and drops the rest, such as loads.
            if (call.rfind("Show", 0) == 0) shows.push_back(call);
        }
        return shows;
    }

    LogCapture log;
    StageRig stage;
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
    di::Container& scene = stage.Container.CreateChild();
    std::shared_ptr<sdk::AdSdkStandIn> sdk;
};

TEST(AdTestScreenTest, TheTwoButtonsShowTheLoadedAdsAndDoNothingBeforeAnythingHasLoaded) {
    AdTestRig rig;
    ASSERT_NE(rig.Button("Interstitial"), nullptr);
    EXPECT_EQ(rig.Button("Interstitial")->WorldRect().width, AppLovinAdTestBehaviour::ButtonWidth);
    rig.sdk->WaitUntilIdle();  // started, but the start is not handled yet: nothing is loaded
    rig.Tap("Interstitial");
    rig.Tap("Video");
    EXPECT_EQ(rig.Shows(), Lines{});

    rig.Frame();  // started: the loads go out
    rig.Frame();  // both loaded
    rig.Tap("Video");
    rig.Tap("Interstitial");
    EXPECT_EQ(rig.Shows(), (Lines{"ShowRewardedAd YOUR_REWARDED_AD_UNIT_ID", "ShowInterstitial YOUR_INTERSTITIAL_AD_UNIT_ID"}));
    rig.Frame();
    EXPECT_TRUE(rig.log.Has("[AppLovinAdTestBehaviour] OnRewardedAdReceivedRewardEvent"));
    EXPECT_TRUE(rig.log.Has("[AppLovinAdTestBehaviour] OnInterstitialDismissedEvent"));
    // Each dismissal loads the next ad.
    rig.Frame();
    rig.Tap("Video");
    EXPECT_EQ(rig.Shows().size(), 3u);
}

TEST(AdTestScreenTest, TheDeviceBecomesATestDeviceWithoutItsAdvertisingIdBeingLogged) {
    AdTestRig rig;
    rig.Frame();
    EXPECT_EQ(rig.sdk->TestDeviceIdentifiers(), (Lines{"ad-id-0001"}));
    EXPECT_TRUE(rig.log.Has("[AppLovinAdTestBehaviour] Start"));
    EXPECT_TRUE(rig.log.Has("Advertising identifier received True"));
    EXPECT_FALSE(rig.log.Has("ad-id-0001"));
    EXPECT_FALSE(rig.log.Has("test-sdk-key"));
}

TEST(AdTestScreenTest, AFailedLoadIsTriedAgainAfterACappedDoublingDelay) {
    AdTestRig rig;
    // Far more failures than the test uses: 2 loads at the start, 24 in the loop and 2 at the end
    // make 28.
    rig.sdk->FailNextLoads(100);
    rig.Frame();  // started: both loads go out
    rig.Frame();  // both failed
    EXPECT_EQ(rig.scene.Resolve<AppLovinAdTestBehaviour>()->InterstitialRetryAttempt(), 1);
    // Each round lets 64 seconds pass, enough to fire even the longest delay, then a frame without
    // time handles the failures. Twelve rounds go well past the five needed to bring the attempt
    // count from 1 to its cap of 6.
    for (int i = 0; i < 12; ++i) {
        rig.Frame(64.0f);
        rig.Frame();
    }
    auto behaviour = rig.scene.Resolve<AppLovinAdTestBehaviour>();
    EXPECT_EQ(behaviour->InterstitialRetryAttempt(), 6);
    EXPECT_EQ(behaviour->RewardedRetryAttempt(), 6);
    // From then on every retry waits 64 seconds, no longer.
    const size_t calls = rig.sdk->Calls().size();
    rig.Frame(63.5f);
    EXPECT_EQ(rig.sdk->Calls().size(), calls);
    rig.Frame(0.5f);
    EXPECT_EQ(rig.sdk->Calls().size(), calls + 2);
    EXPECT_TRUE(rig.log.Has("[AppLovinAdTestBehaviour] OnRewardedAdFailedEvent"));
}

TEST(AdTestScreenTest, OnlyADebugBuildRegistersTheAdTestScene) {
    for (const BuildType type : {BuildType::Debug, BuildType::Release}) {
        // A new application for each build type, so a scene registered in the Debug round cannot
        // show up in the Release round.
        engine::Application application;
        CompositionSettings settings;
        settings.BuildSetting = BuildSetting(type, false);
        GameComposition composition(application, settings, CompositionExtensions{});
        EXPECT_EQ(application.Registry().Contains(AdTestInstaller::SceneName), type == BuildType::Debug);
    }
}

}  // namespace
}  // namespace tindrel::testing
