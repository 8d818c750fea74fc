/*
 * Registers the offer window, the offer side-bar controller and the item factories they draw on
 * with the scene's container. It only makes bindings.
 */
#include "ui/shop/offers/OfferScreensInstaller.h"

// The controllers' dependencies, complete where the container constructs them.
#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IOfferRewardService.h"
#include "foundation/interfaces/IOfferService.h"
#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Container.h"
#include "platform/engine/IApplication.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/hud/GameplayHudView.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/shop/offers/OfferGameplayHudController.h"
#include "ui/shop/offers/OfferWindow.h"

namespace tindrel {

void InstallOfferScreens(di::Container& scene) {
    BindItemFactory<OfferItemFactory>(scene, "OfferItem");
    UiBindExtensions::BindUiView<OfferController, OfferView>(scene, "Offer");
    BindWindow<OfferWindow>(scene);
    BindItemFactory<OfferSidebarItemFactory>(scene, "OfferSidebarItem");
    // One controller is bound under both its interface and its own type, so code asking for either
    // works on the same list of buttons. A second instance would not know the buttons the first
    // one added.
    scene.Bind<IOfferGameplayHudController, OfferGameplayHudController>().To<OfferGameplayHudController>().AsSingle();
}

}  // namespace tindrel
