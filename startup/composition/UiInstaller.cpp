#include "startup/composition/UiInstaller.h"

#include <memory>
#include <string>

#include "platform/di/Container.h"
#include "startup/loading/LoadLevelService.h"
#include "startup/loading/LoadingFailureWindow.h"
#include "ui/framework/UiFrameworkInstallers.h"
#include "ui/framework/effects/EffectsInstaller.h"
#include "ui/framework/services/LocalizationInjector.h"
#include "ui/gameplay/cards/CardsInstaller.h"
#include "ui/gameplay/hud/GameplayHudWindow.h"
#include "ui/gameplay/lootbox/LootboxInstaller.h"
#include "ui/gameplay/mewbonus/MewBonusInstaller.h"
#include "ui/gameplay/popups/GamePopUpsInstaller.h"
#include "ui/gameplay/quests/QuestsInstaller.h"
#include "ui/gameplay/scene/SceneViewsInstaller.h"
#include "ui/gameplay/track/TrackView.h"
#include "ui/gameplay/wheel/FortunesWheelInstaller.h"
#include "ui/shop/ShopScreensInstaller.h"

namespace tindrel {

void UiInstaller::InstallBindings(di::Container& container) {
    InstallWindows(container);
    InstallWindowFlow(container);
    BindLoadingFailureWindow(container, LoadLevelService::GameScene);
    // The track shows its lap amounts from the effects' pool.
    InstallEffects(container);
    InstallTrackView(container);
    InstallGamePopUps(container);
    InstallLootboxScreens(container);
    InstallCards(container);
    InstallQuests(container);
    InstallFortunesWheel(container);
    InstallMewBonus(container);
    InstallShopScreens(container);
    InstallSceneViews(container);
    InstallGameplayHudWindow(container);
    // The project's injector collects only the project's texts.
    container.Bind<ILocalizationInjector, LocalizationInjector>().To<LocalizationInjector>().AsSingle().NonLazy();
}

}  // namespace tindrel
