/*
 * Registers the monetisation services in the dependency containers: analytics, ads, surveys,
 * offers, sharing, dynamic links, notifications and remote logs, with one function for each area.
 * The functions only describe bindings; objects that need other services are built through the
 * container, in two cases by a factory that resolves what it needs when it runs. Where a function
 * takes settings, a null pointer means something different in each: defaults for ads and surveys,
 * no notifications at all for InstallNotifications. The includes are many because the container
 * needs the complete types of what it constructs.
 */
#include "monetisation/MonetisationInstallers.h"

#include <utility>

#include "economy/skills/ISwitchableSkillsManager.h"
#include "ecs/generated/Contexts.h"
#include "foundation/content/offers/IDependentOffersDatabase.h"
#include "foundation/content/offers/IInAppDatabase.h"
#include "foundation/content/offers/IOffersSettingsDatabase.h"
#include "foundation/content/skills/ISkillsDatabase.h"
#include "foundation/interfaces/IInAppOffersCategoryController.h"
#include "foundation/interfaces/IOfferGameplayHudController.h"
#include "foundation/interfaces/IPaymentService.h"
#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/profile/RemoteProfile.h"
#include "foundation/settings/ISwitchableSkillsSettings.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/ISettingsService.h"
#include "platform/rx/Scheduler.h"
#include "monetisation/ads/AdWrapper.h"
#include "monetisation/ads/AppLovinAdManager.h"
#include "monetisation/ads/WithoutAdWrapper.h"
#include "platform/sdk/ads/AdSdkStandIn.h"
#include "monetisation/analytics/AnalyticsCollector.h"
#include "monetisation/analytics/AnalyticsWrapper.h"
#include "monetisation/analytics/AppMetricaManager.h"
#include "monetisation/analytics/AppMetricaSdkStandIn.h"
#include "monetisation/analytics/DevToDevManager.h"
#include "monetisation/analytics/DevToDevSdkStandIn.h"
#include "monetisation/analytics/FirebaseAnalyticsMananger.h"
#include "monetisation/analytics/FirebaseAnalyticsSdkStandIn.h"
#include "monetisation/offers/DependentOfferService.h"
#include "monetisation/offers/OfferCollectionListener.h"
#include "monetisation/offers/OfferDisplayService.h"
#include "monetisation/offers/OfferRewardService.h"
#include "monetisation/offers/OfferService.h"
#include "monetisation/offers/conditions/CatLevelOfferConditionStrategy.h"
#include "monetisation/offers/conditions/ExactStatusOfferConditionStrategy.h"
#include "monetisation/offers/conditions/LocationLevelOfferConditionStrategy.h"
#include "monetisation/offers/conditions/MinimalStatusOfferConditionStrategy.h"
#include "monetisation/offers/conditions/ProfileLevelOfferConditionStrategy.h"
#include "monetisation/offers/rewards/OfferAutoMergeRewardStrategy.h"
#include "monetisation/offers/rewards/OfferHardRewardStrategy.h"
#include "monetisation/offers/rewards/OfferIncomeMultiplicatorRewardStrategy.h"
#include "monetisation/offers/rewards/OfferLootboxRewardStrategy.h"
#include "monetisation/offers/rewards/OfferTimeWarpRewardStrategy.h"
#include "monetisation/share/DynamicLinksManager.h"
#include "monetisation/share/ShareInSocialNetworkManager.h"
// The share service's dependencies, complete where the container constructs it.
#include "economy/account/IReferralSystemManager.h"
#include "foundation/content/settings/ISocialNetworkShareSettings.h"
#include "backend/account/DynamicLinkDataVo.h"
#include "foundation/content/settings/IDynamicLinkSettings.h"
#include "foundation/content/settings/UrlSettings.h"
#include "platform/engine/IShareIntent.h"
#include "platform/sdk/dynamiclinks/DynamicLinksSdkStandIn.h"
#include "platform/engine/IUrlOpener.h"
#include "monetisation/surveys/SurveyService.h"
#include "foundation/content/ContentLoader.h"
#include "monetisation/logs/LogglyService.h"
#include "monetisation/logs/LogglySetting.h"
#include "platform/engine/IDeviceInfo.h"
#include "platform/engine/IReachability.h"
#include "platform/web/CurlBlockingWebTransport.h"
#include "webapi/api/ValtorApi.h"
#include "monetisation/notifications/AndroidNotificationDataFactory.h"
#include "monetisation/notifications/AndroidNotificationService.h"
#include "monetisation/notifications/NotificationSettings.h"
#include "monetisation/notifications/NotificationsManager.h"
#include "platform/sdk/notifications/ScheduledNotifications.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "monetisation/surveys/TheoremReachWrapper.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/sdk/surveys/SurveySdkStandIn.h"
#include "platform/web/IWebRequestService.h"
#include "webapi/settings/WebApiSettings.h"
// The wrapper's and the service's dependencies, complete where the container constructs them.
#include "foundation/content/settings/ISurveySettingsDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/storage/ISettingsService.h"
#include "platform/engine/IApplication.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

// Each SDK is bound under its interface and its concrete type together, so code can ask for
// either. The settings are bound as given; unlike in InstallAds, a null pointer is not replaced by
// defaults.
void InstallAnalytics(di::Container& project, std::shared_ptr<DevToDevAnalyticSettingDatabase> devToDevSettings) {
    project.Bind<IDevToDevAnalyticSettingDatabase>().FromInstance(std::move(devToDevSettings));
    project.Bind<IAppMetricaSdk, AppMetricaSdkStandIn>().To<AppMetricaSdkStandIn>().AsSingle();
    project.Bind<IDevToDevSdk, DevToDevSdkStandIn>().To<DevToDevSdkStandIn>().AsSingle();
    project.Bind<IFirebaseAnalyticsSdk, FirebaseAnalyticsSdkStandIn>().To<FirebaseAnalyticsSdkStandIn>().AsSingle();
    // The AppMetrica and Firebase managers are transient while the DevToDev manager and the
    // wrapper are single, so state meant to be shared between users must not be put in the two
    // transient ones.
    project.BindInterfacesTo<AppMetricaManager>().AsTransient();
    project.BindInterfacesTo<DevToDevManager>().AsSingle();
    project.BindInterfacesTo<FirebaseAnalyticsMananger>().AsTransient();
    project.BindInterfacesTo<AnalyticsWrapper>().AsSingle();
}

// Binds exactly one of two wrappers, AdWrapper with an ad network and WithoutAdWrapper without, so
// that code which asks for the wrapper's interfaces need not know which case it is in.
void InstallAds(di::Container& scene, std::shared_ptr<AdsSettings> settings, bool adNetwork) {
    if (!settings) {
        // The process environment is read only when an ad network is wanted and the caller gave no
        // settings. Settings that were passed in are used in both cases.
        settings = std::make_shared<AdsSettings>(adNetwork ? AdsSettings::FromProcessEnvironment() : AdsSettings());
    }
    // Bound before the branch, so IAdsSettings can be resolved without an ad network too.
    scene.Bind<IAdsSettings>().FromInstance(std::move(settings));
    if (!adNetwork) {
        scene.BindInterfacesTo<WithoutAdWrapper>().AsSingle();
        // Leaving here keeps the SDK, its manager and AdWrapper out of the container; going on
        // would bind a second wrapper beside the first.
        return;
    }
    scene.Bind<sdk::IAdSdk, sdk::AdSdkStandIn>().To<sdk::AdSdkStandIn>().AsSingle();
    scene.BindInterfacesTo<AppLovinAdManager>().AsSingle();
    scene.BindInterfacesTo<AdWrapper>().AsSingle().NonLazy();
}

void InstallSurveys(di::Container& scene, std::shared_ptr<SurveySdkSettings> secrets) {
    if (!secrets) secrets = std::make_shared<SurveySdkSettings>(SurveySdkSettings::FromProcessEnvironment());
    // Copied, not moved as in the other functions, because the factory below captures the same
    // pointer and reads the reward secret from it later.
    scene.Bind<SurveySdkSettings>().FromInstance(secrets);
    // A factory is used because the reward address depends on WebApiSettings, which is looked up
    // when the SDK is created and not during installation. The bindings it resolves can therefore
    // be made after this call, as long as they exist by then.
    scene.Bind<sdk::ISurveySdk, sdk::SurveySdkStandIn>()
        .FromMethod([secrets](di::Container& owner) {
            sdk::SurveySdkStandInSettings settings;
            settings.Secret = secrets->RewardSecret;
            try {
                // The path is appended without a separator, so the domain has to end in a slash:
                // "host/" gives "host/survey/reward", while "host" would give "hostsurvey/reward".
                settings.RewardUrl = owner.Resolve<WebApiSettings>()->GetDomain() + "survey/reward";
            } catch (const std::exception& error) {
                // Without a domain the SDK is still created, with RewardUrl left at its initial
                // value, so surveys do not fail as a whole. The web request service is resolved
                // outside the try: if that throws, the creation of the SDK fails.
                core::Log::Warning("InstallSurveys", std::string("Survey rewards are not reported: ") + error.what());
            }
            return std::make_shared<sdk::SurveySdkStandIn>(owner.Resolve<web::IWebRequestService>(),
                                                           std::move(settings));
        })
        .AsSingle();
    scene.BindInterfacesTo<TheoremReachWrapper>().AsSingle();
    scene.BindInterfacesTo<SurveyService>().AsSingle().NonLazy();
}

// Bound under its own type and not through interfaces. NonLazy has it created with the container
// instead of waiting for someone to ask for it.
void InstallAnalyticsCollector(di::Container& scene) { scene.Bind<AnalyticsCollector>().AsSingle().NonLazy(); }

// The condition strategies share one interface and the reward strategies another. A new kind of
// condition or reward needs a Bind line in its group here, or it cannot be reached through that
// interface.
void InstallOffers(di::Container& scene) {
    scene.Bind<IOfferConditionStrategy>().To<CatLevelOfferConditionStrategy>().AsSingle();
    scene.Bind<IOfferConditionStrategy>().To<LocationLevelOfferConditionStrategy>().AsSingle();
    scene.Bind<IOfferConditionStrategy>().To<ProfileLevelOfferConditionStrategy>().AsSingle();
    scene.Bind<IOfferConditionStrategy>().To<ExactStatusOfferConditionStrategy>().AsSingle();
    scene.Bind<IOfferConditionStrategy>().To<MinimalStatusOfferConditionStrategy>().AsSingle();

    scene.Bind<IOfferRewardStrategy>().To<OfferIncomeMultiplicatorRewardStrategy>().AsSingle();
    scene.Bind<IOfferRewardStrategy>().To<OfferHardRewardStrategy>().AsSingle();
    scene.Bind<IOfferRewardStrategy>().To<OfferTimeWarpRewardStrategy>().AsSingle();
    scene.Bind<IOfferRewardStrategy>().To<OfferAutoMergeRewardStrategy>().AsSingle();
    scene.Bind<IOfferRewardStrategy>().To<OfferLootboxRewardStrategy>().AsSingle();

    // The only offer service here with an explicit execution order. The value lives in
    // OfferService, so a change of order is made there and not in this list.
    scene.BindInterfacesTo<OfferService>().AsSingle().NonLazy().WithExecutionOrder(OfferService::ExecutionOrder);
    scene.BindInterfacesTo<OfferDisplayService>().AsSingle();
    // NonLazy like OfferService, whereas the display, reward and dependent-offer services are
    // created when something first needs them.
    scene.BindInterfacesTo<OfferCollectionListener>().AsSingle().NonLazy();
    scene.BindInterfacesTo<OfferRewardService>().AsSingle();
    scene.BindInterfacesTo<DependentOfferService>().AsSingle();
}

// The Android manager is bound under its abstract base and its own type in one binding, so both
// names lead to the same single object.
void InstallSharing(di::Container& scene) {
    scene.Bind<AShareInSocialNetworkManager, ShareInSocialNetworkManagerAndroid>()
        .To<ShareInSocialNetworkManagerAndroid>()
        .AsSingle()
        .NonLazy();
}

void InstallDynamicLinks(di::Container& project) {
    project.Bind<sdk::IDynamicLinksSdk, sdk::DynamicLinksSdkStandIn>().To<sdk::DynamicLinksSdkStandIn>().AsSingle();
    // NonLazy, so the manager is there from the start even if nothing resolves it; the SDK bound
    // above is created when it is needed.
    project.Bind<IDynamicLinksManager, DynamicLinksManager>().To<DynamicLinksManager>().AsSingle().NonLazy();
}

// Turns a failed load into a null pointer, which InstallNotifications takes as a request to bind
// nothing. Broken or absent notification content thus costs the notifications and an error in the
// log, but not the start of the game.
std::shared_ptr<NotificationSettings> LoadNotificationSettings(const ContentLoader& content) {
    try {
        return content.Load<NotificationSettings>();
    } catch (const std::exception& error) {
        core::Log::Error("NotificationsIntaller", std::string("Local notifications are off: ") + error.what());
        return nullptr;
    }
}

void InstallNotifications(di::Container& project, std::shared_ptr<NotificationSettings> settings) {
    // With null settings none of the bindings below exist, so code that resolves
    // INotificationService or the settings has to cope with their absence.
    if (!settings) return;
    project.Bind<NotificationSettings>().FromInstance(std::move(settings));
    project.Bind<sdk::ScheduledNotifications>()
        .FromMethod([](di::Container& owner) {
            auto time = owner.Resolve<ITimeProvider>();
            // The clock is a function, not a time taken at creation: each call reads the
            // provider's current network time, so later corrections of that time are followed. The
            // lambda holds its own copy of the resolved provider.
            return std::make_shared<sdk::ScheduledNotifications>([time] { return time->NetworkTimeMM().Value(); });
        })
        .AsSingle();
    project.Bind<INotificationDataFactory>().To<AndroidNotificationDataFactory>().AsSingle();
    project.Bind<INotificationService>().To<AndroidNotificationService>().AsSingle();
    project.BindInterfacesTo<NotificationsManager>().AsSingle().NonLazy();
}

// The two parameters differ on null: a missing transport is replaced by the curl one, while the
// setting is bound exactly as passed. A caller can hand in its own transport to keep the log
// service off the network.
void InstallRemoteLogs(di::Container& project, std::shared_ptr<LogglySetting> setting,
                       std::shared_ptr<web::IBlockingWebTransport> transport) {
    if (!transport) transport = std::make_shared<web::CurlBlockingWebTransport>();
    project.Bind<LogglySetting>().FromInstance(std::move(setting));
    project.Bind<web::IBlockingWebTransport>().FromInstance(std::move(transport));
    // NonLazy because a log service that waited to be resolved would miss what is logged before
    // that.
    project.BindInterfacesTo<LogglyService>().AsSingle().NonLazy();
}

}  // namespace tindrel
