#include "monetisation/MonetisationInstallers.h"

#include <utility>

#include "monetisation/ads/WithoutAdWrapper.h"
#include "monetisation/analytics/AnalyticsCollector.h"
#include "monetisation/analytics/AnalyticsWrapper.h"
#include "monetisation/analytics/AppMetricaManager.h"
#include "monetisation/analytics/AppMetricaSdkStandIn.h"
#include "monetisation/analytics/DevToDevManager.h"
#include "monetisation/analytics/DevToDevSdkStandIn.h"
#include "monetisation/analytics/FirebaseAnalyticsMananger.h"
#include "monetisation/analytics/FirebaseAnalyticsSdkStandIn.h"
#include "platform/di/Container.h"

namespace tindrel {

void InstallAnalytics(di::Container& project, std::shared_ptr<DevToDevAnalyticSettingDatabase> devToDevSettings) {
    project.Bind<IDevToDevAnalyticSettingDatabase>().FromInstance(std::move(devToDevSettings));
    project.Bind<IAppMetricaSdk, AppMetricaSdkStandIn>().To<AppMetricaSdkStandIn>().AsSingle();
    project.Bind<IDevToDevSdk, DevToDevSdkStandIn>().To<DevToDevSdkStandIn>().AsSingle();
    project.Bind<IFirebaseAnalyticsSdk, FirebaseAnalyticsSdkStandIn>().To<FirebaseAnalyticsSdkStandIn>().AsSingle();
    project.BindInterfacesTo<AppMetricaManager>().AsTransient();
    project.BindInterfacesTo<DevToDevManager>().AsSingle();
    project.BindInterfacesTo<FirebaseAnalyticsMananger>().AsTransient();
    project.BindInterfacesTo<AnalyticsWrapper>().AsSingle();
}

void InstallAds(di::Container& scene, std::shared_ptr<AdsSettings> settings) {
    scene.Bind<IAdsSettings>().FromInstance(std::move(settings));
    scene.BindInterfacesTo<WithoutAdWrapper>().AsSingle();
}

void InstallAnalyticsCollector(di::Container& scene) { scene.Bind<AnalyticsCollector>().AsSingle().NonLazy(); }

}  // namespace tindrel
