#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/interfaces/IAdWrapper.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/signals/SignalDeclarations.h"
#include "monetisation/MonetisationInstallers.h"
#include "monetisation/analytics/AppMetricaSdkStandIn.h"
#include "monetisation/analytics/DevToDevSdkStandIn.h"
#include "monetisation/analytics/FirebaseAnalyticsSdkStandIn.h"
#include "foundation/interfaces/WindowState.h"
#include "monetisation/ads/AdWrapper.h"
#include "monetisation/ads/AppLovinAdManager.h"
#include "platform/di/Container.h"
#include "platform/rx/Scheduler.h"
#include "platform/sdk/ads/AdSdkStandIn.h"
#include "tests/support/backend/BackendRig.h"

namespace tindrel::testing {
namespace {

TEST(MonetisationInstallersTest, TheCompositionValidatesStartsDevToDevOnceAndFansOutToAllThree) {
    FacadeRig facade;
    di::Container project;
    DeclareProjectSignals(project);
    project.Bind<ValtorApi>().FromInstance(facade.Api);
    auto settings = std::make_shared<DevToDevAnalyticSettingDatabase>();
    // This id must turn up in the recorded initialize call, which shows that the settings reached
    // the SDK.
    settings->androidKeys.AppId = "app-1";
    InstallAnalytics(project, settings);
    di::Container& game = project.CreateChild();
    InstallAds(game);

    EXPECT_NO_THROW(project.Validate());
    project.Start();
    game.Start();

    auto analytics = project.Resolve<IAnalyticsWrapper>();
    // Both resolves must give the same object, so the wrapper is shared and not built per request.
    EXPECT_EQ(analytics, project.Resolve<IAnalyticsWrapper>());
    analytics->Event(EventKey::Test);
    // The whole record is compared, so a second initialize, or an event sent ahead of it, would
    // fail.
    EXPECT_EQ(project.Resolve<DevToDevSdkStandIn>()->Calls.Lines(),
              (std::vector<std::string>{"initialize app-1", "event game.test"}));
    EXPECT_EQ(project.Resolve<AppMetricaSdkStandIn>()->Calls.Lines(), (std::vector<std::string>{"event game.test"}));
    // Firebase receives the event name with an underscore where the other two get a dot.
    EXPECT_EQ(project.Resolve<FirebaseAnalyticsSdkStandIn>()->Calls.Lines(), (std::vector<std::string>{"event game_test"}));
    EXPECT_TRUE(game.Resolve<IAdWrapper>()->ShowVideo(AdPlace::Spin));
    // The two interfaces must lead to one object, or callers of each would work with separate ad
    // states.
    EXPECT_EQ(game.Resolve<IAdVideoWrapper>(), std::static_pointer_cast<IAdVideoWrapper>(game.Resolve<IAdWrapper>()));
}

TEST(MonetisationInstallersTest, TheAdNetworkSettingBindsTheAdWrapperOverTheNetworkWhichTicksItsEventsIn) {
    di::Container project;
    DeclareProjectSignals(project);
    di::Container& game = project.CreateChild();
    // The test supplies the scheduler and window state itself, and does so before the ads are
    // installed over them.
    game.Bind<rx::Scheduler>().FromInstance(std::make_shared<rx::Scheduler>());
    game.Bind<WindowState>().FromInstance(std::make_shared<WindowState>());
    auto settings = std::make_shared<AdsSettings>();
    settings->appId = "key";
    settings->rewardedVideoId = "video";
    InstallAds(game, settings, true);

    EXPECT_NO_THROW(project.Validate());
    project.Start();
    game.Start();
    auto ads = game.Resolve<IAdWrapper>();
    ASSERT_NE(std::dynamic_pointer_cast<AdWrapper>(ads), nullptr);
    auto sdk = game.Resolve<sdk::AdSdkStandIn>();
    // Waiting first lets the SDK finish its work, so that the tick after it has the events to
    // deliver. Several rounds are run because one step may start the next.
    for (int frame = 0; frame < 3; ++frame) {
        sdk->WaitUntilIdle();
        game.Tick();
    }
    EXPECT_TRUE(ads->IsVideoLoaded());
    game.Dispose();
}

}  // namespace
}  // namespace tindrel::testing
