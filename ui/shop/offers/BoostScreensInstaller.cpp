#include "ui/shop/offers/BoostScreensInstaller.h"

// The controllers' dependencies, complete where the container constructs them.
#include "ecs/generated/Contexts.h"
#include "economy/offline/OfflineEarningManager.h"
#include "economy/shop/IHardShopService.h"
#include "foundation/content/economy/IOfflineEarningDatabase.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "foundation/interfaces/IAdWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/storage/IDataService.h"
#include "platform/di/Container.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/shop/offers/BoostWindows.h"

namespace tindrel {

void InstallBoostScreens(di::Container& scene) {
    // The speed boost follows its skill and counts its cooldown down with the
    // window closed too, so its controller ticks as a service of the scene.
    UiBindExtensions::BindUiView<SpeedBoostController, SpeedBoostView>(scene, "SpeedBoost");
    BindWindow<SpeedBoostWindow>(scene);
    UiBindExtensions::BindUiView<OfflineEarningsController, OfflineEarningsView>(scene, "OfflineEarnings");
    BindWindow<OfflineEarningsWindow>(scene);
}

}  // namespace tindrel
