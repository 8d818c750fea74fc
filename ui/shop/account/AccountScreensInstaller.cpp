/*
 * Registers the account pop-ups in the scene's dependency container. A screen takes two bindings:
 * BindUiView ties a controller to its view under a string key, and BindWindow adds the window
 * class built around that same controller. The survey list has one more, a factory for its items.
 */
#include "ui/shop/account/AccountScreensInstaller.h"

// The controllers' dependencies, complete where the container constructs them.
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/ISurveyService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/storage/ISettingsService.h"
#include "platform/di/Container.h"
#include "platform/engine/IApplication.h"
#include "platform/engine/IUrlOpener.h"
#include "ui/framework/services/IRateUsService.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/shop/account/AccountWindows.h"

namespace tindrel {

void InstallAccountScreens(di::Container& scene) {
    // The key is the text that the window's Name() returns, here "Waiting". The two agree for the
    // six screens bound here, so rename them together.
    UiBindExtensions::BindUiView<WaitingController, WaitingView>(scene, "Waiting");
    BindWindow<WaitingWindow>(scene);
    UiBindExtensions::BindUiView<ReconnectController, ReconnectView>(scene, "Reconnect");
    BindWindow<ReconnectWindow>(scene);
    UiBindExtensions::BindUiView<UnlinkDeviceController, UnlinkDeviceView>(scene, "UnlinkDevice");
    BindWindow<UnlinkDeviceWindow>(scene);
    UiBindExtensions::BindUiView<RateUsController, RateUsView>(scene, "RateUs");
    BindWindow<RateUsWindow>(scene);
    // The items have a key of their own, "SurveyItem", and no window.
    BindItemFactory<SurveyItemFactory>(scene, "SurveyItem");
    UiBindExtensions::BindUiView<SurveysController, SurveysView>(scene, "Surveys");
    BindWindow<SurveysWindow>(scene);
    UiBindExtensions::BindUiView<SurveyRewardController, SurveyRewardView>(scene, "SurveyReward");
    BindWindow<SurveyRewardWindow>(scene);
}

}  // namespace tindrel
