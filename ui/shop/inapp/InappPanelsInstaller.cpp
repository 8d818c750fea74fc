/*
 * Registers the jackpot panel and three pop-ups with the scene's container. The panel gets a
 * custom binding because its screen is built inside the shop's screen, so it depends on the shop
 * view being bound in a container it can reach. Each pop-up follows one pattern: a factory for its
 * list items, a view tied to its controller, and the window itself.
 */
#include "ui/shop/inapp/InappPanelsInstaller.h"

#include <memory>

// The controllers' dependencies, complete where the container constructs them.
#include "ecs/generated/Contexts.h"
#include "ecs/services/ILootboxService.h"
#include "foundation/content/cards/ICardStyleDatabase.h"
#include "foundation/content/cards/IJackpotDatabase.h"
#include "foundation/content/cards/ILootboxSettingsDatabase.h"
#include "foundation/content/cards/ILootboxesStyleDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "platform/di/Container.h"
#include "platform/engine/IApplication.h"
#include "ui/framework/screens/ScoreCounterRunner.h"
#include "ui/framework/services/ILocalizable.h"
#include "ui/framework/shop/InappViews.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/shop/inapp/InappPanelWindows.h"
#include "ui/shop/inapp/JackpotInappPanelController.h"

namespace tindrel {

void InstallInappPanels(di::Container& scene) {
    // The panel is a part of the in-app shop's screen: its own screen is placed
    // in the shop's jackpot place, so it shows and hides with the shop.
    scene.Bind<JackpotInappPanelView, ILocalizable>()
        .FromMethod([](di::Container& owner) {
            // Both are resolved inside the method, from the container that is asked for the panel,
            // so this binding can be written before the shop's own as long as both exist when the
            // panel is resolved.
            auto stage = owner.Resolve<UiStage>();
            auto shop = owner.Resolve<InappView>();
            // The jackpot place is passed as the parent; this is what ties the panel's visibility
            // to the shop's.
            auto root = stage->Screens().Instantiate("JackpotInappPanel", &shop->JackpotPlace);
            // The view takes over the screen just made, since root is moved into it.
            return std::make_shared<JackpotInappPanelView>(std::move(root), owner.Resolve<ScoreCounterRunner>());
        })
        .AsSingle();
    // A single instance, so requests through its interfaces and through its own type reach the
    // same controller.
    scene.BindInterfacesAndSelfTo<JackpotInappPanelController>().AsSingle();

    // The item name, the view name and the window name belong together. A pop-up added here needs
    // all three bindings, because the window runs the controller, the controller works on the
    // view, and the view's rows come from the factory.
    BindItemFactory<JackpotChanceItemFactory>(scene, "JackpotChanceItem");
    UiBindExtensions::BindUiView<JackpotChancesController, JackpotChancesView>(scene, "JackpotChances");
    BindWindow<JackpotChancesWindow>(scene);

    BindItemFactory<JackpotWinnerItemFactory>(scene, "JackpotWinnerItem");
    UiBindExtensions::BindUiView<JackpotWinnersController, JackpotWinnersView>(scene, "JackpotWinners");
    BindWindow<JackpotWinnersWindow>(scene);

    BindItemFactory<LootboxRewardInfoItemFactory>(scene, "LootboxRewardInfoItem");
    UiBindExtensions::BindUiView<LootboxInfoController, LootboxInfoView>(scene, "LootboxInfo");
    BindWindow<LootboxInfoWindow>(scene);
}

}  // namespace tindrel
