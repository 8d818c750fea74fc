/*
 * Registers the career screens with the scene's container. A screen takes a BindUiView call, which
 * names its controller, its view and a string, and a BindWindow call for the window class; the
 * string is the same one the window returns from Name, as with "TransactionList" for
 * TransactionsListWindow. Lists that create rows at run time also get an item factory.
 */
#include "ui/shop/career/CareerScreensInstaller.h"

// The controllers' dependencies, complete where the container constructs them.
#include "economy/parameters/IBonusCatService.h"
#include "economy/skills/ISwitchableSkillsManager.h"
#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/settings/VersionSetting.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/ISettingsService.h"
#include "platform/di/Container.h"
#include "platform/engine/IApplication.h"
#include "platform/engine/IClipboard.h"
#include "platform/engine/IDeviceInfo.h"
#include "platform/engine/IUrlOpener.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/services/sound/SoundsManager.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/shop/career/CareerWindows.h"
#include "ui/shop/shop/ShopController.h"

namespace tindrel {

void InstallCareerScreens(di::Container& scene) {
    // For the rows of the referral screen's task list, where ReferralsController adds the player's
    // own row.
    BindItemFactory<ReferralProgressLineItemFactory>(scene, "ReferralProgressLineItem");
    UiBindExtensions::BindUiView<ReferralsController, ReferralsView>(scene, "Referrals");
    BindWindow<ReferralsWindow>(scene);
    // CareerController takes ReferralsController as a dependency, so the binding above has to stay
    // where this container can resolve it.
    UiBindExtensions::BindUiView<CareerController, CareerView>(scene, "CareerWindow");
    BindWindow<CareerWindow>(scene);
    UiBindExtensions::BindUiView<ShareInSocialNetworksController, ShareInSocialNetworksView>(
        scene, "ShareInSocialNetworksWindow");
    BindWindow<ShareInSocialNetworksWindow>(scene);
    BindItemFactory<TransactionListItemFactory>(scene, "TransactionListItem");
    BindItemFactory<ReferralsListItemFactory>(scene, "ReferralsListItem");
    UiBindExtensions::BindUiView<TransactionListController, TransactionListView>(scene, "TransactionList");
    BindWindow<TransactionsListWindow>(scene);
}

}  // namespace tindrel
