/*
 * Registers everything the in-app shop window is made of: factories for its rows, its main view
 * and controller, its sections and the window itself. Sections are bound under a shared interface,
 * which is how InappController receives them as one list without knowing their types. Those that
 * other code also drives are bound under a second interface to the same instance.
 */
#include "ui/shop/inapp/InappShopInstaller.h"

// The controllers' dependencies, complete where the container constructs them.
#include "backend/membership/StatusManager.h"
#include "ecs/services/ILootboxService.h"
#include "ecs/services/ISkillService.h"
#include "foundation/content/cards/ICardStyleDatabase.h"
#include "foundation/content/cards/ILootboxSettingsDatabase.h"
#include "foundation/content/cards/ILootboxesStyleDatabase.h"
#include "foundation/content/cards/IScienceExchangeDatabase.h"
#include "foundation/content/offers/IInAppDatabase.h"
#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/content/settings/IShopCategoryDatabase.h"
#include "foundation/content/settings/IShopIconsDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/skills/ISkillsDatabase.h"
#include "foundation/content/skills/IStatusGameplayBonusesDatabase.h"
#include "foundation/content/skills/IStatusesMembershipDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/content/skills/StatusesMembershipViewDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IOfferRewardService.h"
#include "foundation/interfaces/IOfferService.h"
#include "foundation/interfaces/IPaymentService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/storage/IDataService.h"
#include "platform/di/Container.h"
#include "platform/engine/IApplication.h"
#include "progression/science/ISciencePurchaseService.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/shop/inapp/InAppCategoryControllers.h"
#include "ui/shop/inapp/InAppOffersCategoryController.h"
#include "ui/shop/inapp/InappWindows.h"
#include "ui/shop/inapp/InAppMembershipCategoryController.h"

namespace tindrel {

void InstallInappShop(di::Container& scene) {
    // These supply the repeated elements of the sections. OfferShopItem is a whole offer row, and
    // OfferShopReward is one line inside it, created by the offers section for each item of an
    // offer.
    BindItemFactory<InappItemFactory>(scene, "InappItem");
    BindItemFactory<ItemScienceFactory>(scene, "ItemScience");
    BindItemFactory<StatusItemFactory>(scene, "StatusItem");
    BindItemFactory<OfferShopItemFactory>(scene, "OfferShopItem");
    BindItemFactory<OfferShopRewardFactory>(scene, "OfferShopReward");
    BindItemFactory<LootboxShopItemFactory>(scene, "LootboxShopItem");
    // The same string is returned by InappWindow::Name and compared in
    // InAppOffersCategoryController to refresh time warp lines when the shop opens. Renaming it in
    // one place only would stop that refresh.
    UiBindExtensions::BindUiView<InappController, InappView>(scene, "InappWindow");

    // The window runs its sections in this order.
    scene.Bind<IInAppCategoryController, InAppValtorCategoryController>()
        .To<InAppValtorCategoryController>()
        .AsSingle();
    scene.Bind<IInAppCategoryController, InAppScienceCategoryController>()
        .To<InAppScienceCategoryController>()
        .AsSingle();
    scene.Bind<IInAppCategoryController, InAppMembershipCategoryController>()
        .To<InAppMembershipCategoryController>()
        .AsSingle();
    // All three types must lead to one instance. Offers arrive through
    // IInAppOffersCategoryController while the window runs the section as
    // IInAppCategoryController; with two instances, the rows would be kept in one and the window
    // would run the other.
    scene.Bind<IInAppCategoryController, IInAppOffersCategoryController, InAppOffersCategoryController>()
        .To<InAppOffersCategoryController>()
        .AsSingle();
    // Bound under a second interface like the offers section, again as a single shared instance.
    scene.Bind<IInAppCategoryController, IInAppLootboxesCategoryController, InAppLootboxesCategoryController>()
        .To<InAppLootboxesCategoryController>()
        .AsSingle();
    // The window needs InappController, bound above, and also a ScoreController and an
    // IUiController registered under TutorialOverlayId. Those two are not bound in this function,
    // so the container must get them from elsewhere.
    BindWindow<InappWindow>(scene);
}

}  // namespace tindrel
