/*
 * Registers with the scene's container what the shop window needs: the factory for its rows, the
 * controller with its view, and the window that takes the controller as a dependency.
 */
#include "ui/shop/shop/UnitShopInstaller.h"

// The controller's dependencies, complete where the container constructs them.
#include "economy/locations/ICurrentLocationHolder.h"
#include "economy/locations/ILevelLocationsService.h"
#include "economy/shop/IShopService.h"
#include "economy/shop/PurchaseManager.h"
#include "ecs/generated/Contexts.h"
#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/ShopDatabase.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/content/settings/UnitBuyTutorialSettings.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/storage/ISettingsService.h"
#include "platform/di/Container.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/shop/shop/ShopWindow.h"

namespace tindrel {

// Expects the score controller and the tutorial overlay, which ShopWindow also depends on, to be
// bound elsewhere, as nothing here binds them.
void InstallUnitShop(di::Container& scene) {
    BindItemFactory<ShopItemFactory>(scene, "ShopItem");
    UiBindExtensions::BindUiView<ShopController, ShopView>(scene, "Shop");
    BindWindow<ShopWindow>(scene);
}

}  // namespace tindrel
