/*
 * Binds the wheel and its odds pop-up into the scene's container, each as a view and controller
 * pair followed by the window class that names that controller.
 */
#include "ui/gameplay/wheel/FortunesWheelInstaller.h"

// The controllers' dependencies, complete where the container constructs them.
#include "economy/rewards/ISpinRewardService.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/settings/SpinRewardsDatabase.h"
#include "foundation/interfaces/IAdWrapper.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/core/IClock.h"
#include "platform/di/Container.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/gameplay/wheel/FortunesWheelWindows.h"

namespace tindrel {

void InstallFortunesWheel(di::Container& scene) {
    // The string given here is the view's name and is separate from the window's Name(): the wheel
    // uses "FortunesWheel" here and "FortunesWheelWindow" there, so renaming one does not rename
    // the other.
    UiBindExtensions::BindUiView<FortunesWheelController, FortunesWheelView>(scene, "FortunesWheel");
    // This window also lists ScoreController, which this function does not bind.
    BindWindow<FortunesWheelWindow>(scene);
    UiBindExtensions::BindUiView<FortuneWheelChancesController, FortuneWheelChancesView>(scene, "FortuneWheelChances");
    BindWindow<FortuneWheelChancesWindow>(scene);
}

}  // namespace tindrel
