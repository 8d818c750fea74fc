/*
 * Registers the score bars in a scene's container, each as a controller and view pair bound to a
 * named view.
 */
#include "ui/framework/screens/ScoreBarsInstaller.h"

#include "economy/levels/ILevelsManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Container.h"
#include "platform/engine/IApplication.h"
#include "platform/engine/ITime.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/screens/AllCurrenciesScoreController.h"
#include "ui/framework/screens/ScoreController.h"
#include "ui/framework/screens/ScoreCounterRunner.h"
#include "ui/framework/screens/ScoreGameplayHudController.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/UiBindExtensions.h"

namespace tindrel {

void InstallScoreBars(di::Container& scene) {
    // One runner for the whole scene: currency views add their counters to the runner they are
    // given, so sharing it lets a single object step the counters of every bar.
    scene.Bind<ScoreCounterRunner>().AsSingle();
    UiBindExtensions::BindUiView<ScoreController, ScoreView>(scene, "Score");
    UiBindExtensions::BindUiView<ScoreGameplayHudController, ScoreGameplayHudView>(scene, "ScoreGameplayHud");
    UiBindExtensions::BindUiView<AllCurrenciesScoreController, AllCurrenciesScoreView>(scene, "AllCurrenciesScore");
}

}  // namespace tindrel
