/*
 * Fills the scene's container with ten pop-ups, each registered by a pair of calls: one ties a
 * controller to its view under a screen name, the other registers the window. The level-up pop-up
 * also gets a factory for its reward rows. Nothing is shown or subscribed by the code here; the
 * controllers take their signals and clicks later, in their own Initialize. A new pop-up needs
 * both calls, plus the headers of its controller's dependencies above.
 */
#include "ui/gameplay/popups/GamePopUpsInstaller.h"

// The controllers' dependencies, complete where the container constructs them.
#include "backend/account/MorvaneAdService.h"
#include "economy/board/UpgradeManager.h"
#include "economy/locations/ICurrentLocationHolder.h"
#include "economy/shop/IHardShopService.h"
#include "foundation/content/cards/IScienceExchangeDatabase.h"
#include "foundation/content/economy/HangarsSettings.h"
#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/content/offers/IInAppDatabase.h"
#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "foundation/interfaces/IAdWrapper.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IPaymentService.h"
#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/ISettingsService.h"
#include "platform/core/IClock.h"
#include "platform/di/Container.h"
#include "platform/engine/IUrlOpener.h"
#include "platform/rx/Scheduler.h"
#include "progression/science/ISciencePurchaseService.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/gameplay/popups/OfferPopUpWindows.h"
#include "ui/gameplay/popups/PopUpWindows.h"

namespace tindrel {

void InstallGamePopUps(di::Container& scene) {
    // The text is the screen's name, matched at run time and not by the compiler, so it has to
    // change together with the screen it names.
    UiBindExtensions::BindUiView<ErrorMessageController, ErrorMessageView>(scene, "ErrorMessage");
    BindWindow<ErrorMessageWindow>(scene);
    UiBindExtensions::BindUiView<CongratulationController, CongratulationView>(scene, "Congratulation");
    BindWindow<CongratulationWindow>(scene);
    UiBindExtensions::BindUiView<ContentUnlockedController, ContentUnlockedView>(scene, "ContentUnlocked");
    BindWindow<ContentUnlockedWindow>(scene);
    UiBindExtensions::BindUiView<ConfirmPurchaseController, ConfirmPurchaseView>(scene, "ConfirmPurchase");
    BindWindow<ConfirmPurchaseWindow>(scene);
    UiBindExtensions::BindUiView<MultiplierUpdateController, MultiplierUpdateView>(scene, "MultiplierUpdate");
    BindWindow<MultiplierUpdateWindow>(scene);
    // LevelUpView lists IFactory<RewardByLevelView> among its Deps and builds its reward rows
    // through it. Without this binding the level-up screen would lack one of its dependencies.
    BindItemFactory<RewardByLevelFactory>(scene, "RewardByLevel");
    UiBindExtensions::BindUiView<LevelUpController, LevelUpView>(scene, "LevelUp");
    BindWindow<LevelUpWindow>(scene);
    UiBindExtensions::BindUiView<NotEnoughCashController, NotEnoughCashView>(scene, "NotEnoughCash");
    BindWindow<NotEnoughCashWindow>(scene);
    UiBindExtensions::BindUiView<NotEnoughScienceController, NotEnoughScienceView>(scene, "NotEnoughScience");
    BindWindow<NotEnoughScienceWindow>(scene);
    UiBindExtensions::BindUiView<FreeUpgradeController, FreeUpgradeView>(scene, "FreeUpgrade");
    BindWindow<FreeUpgradeWindow>(scene);
    UiBindExtensions::BindUiView<MorvaneAdController, MorvaneAdView>(scene, "MorvaneAd");
    // MorvaneAdController puts this window in the pop-up queue by the text "MorvaneAdWindow" and
    // not by its type. Renaming the class alone would still compile, so change that constant with
    // it.
    BindWindow<MorvaneAdWindow>(scene);
}

}  // namespace tindrel
