#pragma once

#include <memory>

#include "monetisation/ads/AdsSettings.h"
#include "monetisation/analytics/DevToDevAnalyticSettingDatabase.h"
#include "monetisation/surveys/SurveySdkSettings.h"
#include "platform/di/Fwd.h"

namespace tindrel {
class ContentLoader;
struct NotificationSettings;
class LogglySetting;
}  // namespace tindrel

namespace tindrel::web {
class IBlockingWebTransport;
}  // namespace tindrel::web

namespace tindrel {

// The project container: the analytics SDK stand-ins, the three back ends in
// order (AppMetrica, DevToDev, Firebase) and the fan-out as IAnalyticsWrapper.
// The DevToDev back end starts its SDK in an initialize hook, so it is a
// single instance; the other two are made anew where injected.
void InstallAnalytics(di::Container& project, std::shared_ptr<DevToDevAnalyticSettingDatabase> devToDevSettings =
                                                   std::make_shared<DevToDevAnalyticSettingDatabase>());

// A scene container: the ad settings and the ad facade behind every ad
// interface: the no-ads wrapper, or, with `adNetwork`, the ad wrapper over the
// ad network (its SDK stand-in and adapter). The ad signals are declared with
// the project's signals.
// Without settings they are empty for the no-ads wrapper and read from the
// environment for the ad network.
void InstallAds(di::Container& scene, std::shared_ptr<AdsSettings> settings = nullptr, bool adNetwork = false);

// The game scene: the survey SDK (its stand-in, reporting rewards to the
// backend's reward route), the TheoremReach wrapper as the one survey provider
// and the survey service, made when the scene starts. The secrets come from
// the environment unless given.
void InstallSurveys(di::Container& scene, std::shared_ptr<SurveySdkSettings> secrets = nullptr);

// The game scene: the analytics collector, made when the scene starts.
void InstallAnalyticsCollector(di::Container& scene);

// The game scene: the five condition and five reward strategies, the offer
// list (initialized first, while the remote profile holds its keys), its
// listener, display, rewards and dependent offers, all single instances.
void InstallOffers(di::Container& scene);

// The share service of the game scene: share requests open a share page or the share sheet.
void InstallSharing(di::Container& scene);

// The project's dynamic-link service: the deep links that open the game, and new links.
void InstallDynamicLinks(di::Container& project);

// The notification settings asset of the content folder, or null when it is
// missing or refused (logged): the game then schedules no notifications.
std::shared_ptr<NotificationSettings> LoadNotificationSettings(const ContentLoader& content);

// The project container: the settings, the scheduled-notifications stand-in on
// the game's clock, its factory and service, and the notification rules, made
// when the project starts. Null settings bind nothing.
void InstallNotifications(di::Container& project, std::shared_ptr<NotificationSettings> settings);

// The project container: the log intake's settings and the remote log sender,
// made when the project starts, over the given transport (a libcurl one unless
// given). Without a token in the settings it ships nothing.
void InstallRemoteLogs(di::Container& project, std::shared_ptr<LogglySetting> setting,
                       std::shared_ptr<web::IBlockingWebTransport> transport = nullptr);

}  // namespace tindrel
