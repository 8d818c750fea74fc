#include "ui/gameplay/popups/GamePopUpsInstaller.h"

// The controllers' dependencies, complete where the container constructs them.
#include "economy/locations/ICurrentLocationHolder.h"
#include "foundation/content/economy/HangarsSettings.h"
#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "platform/di/Container.h"
#include "platform/engine/IUrlOpener.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/gameplay/popups/PopUpWindows.h"

namespace tindrel {

void InstallGamePopUps(di::Container& scene) {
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
    BindItemFactory<RewardByLevelFactory>(scene, "RewardByLevel");
    UiBindExtensions::BindUiView<LevelUpController, LevelUpView>(scene, "LevelUp");
    BindWindow<LevelUpWindow>(scene);
}

}  // namespace tindrel
