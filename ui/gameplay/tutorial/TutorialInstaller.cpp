/*
 * Binds the tutorial's engine, its chain and its recorder into the scene as single instances. They
 * work by reacting to signals, so they are created eagerly instead of waiting for something to ask
 * for them.
 */
#include "ui/gameplay/tutorial/TutorialInstaller.h"

#include "economy/board/HangarsManager.h"
#include "economy/counters/GameEventManager.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/content/tutorial/TutorialFingersDb.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/persistence/ITutorialSaveService.h"
#include "foundation/persistence/ProgressManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/windows/IUiFilter.h"
#include "ui/framework/windows/UiMapperManager.h"
#include "ui/gameplay/board/HangarsController.h"
#include "ui/gameplay/tutorial/TutorialController.h"
#include "ui/gameplay/tutorial/TutorialInfo.h"
#include "ui/gameplay/tutorial/TutorialManager.h"

namespace tindrel {

void InstallTutorial(di::Container& scene) {
    // The engine listens for starts before the chain makes its first one.
    scene.Bind<ITutorialInfoManager, TutorialManager>().To<TutorialManager>().AsSingle().NonLazy();
    // The interface and the class share one instance, so code reading the completion flag through
    // ITutorialController sees the state this chain sets.
    scene.Bind<ITutorialController, TutorialController>()
        .To<TutorialController>()
        .AsSingle()
        .NonLazy()
        .WithExecutionOrder(TutorialController::ExecutionOrder);
    // Bound without an interface: its work starts from its own subscription to completions, so it
    // has to exist before the first one fires.
    scene.Bind<TutorialInfo>().AsSingle().NonLazy();
}

}  // namespace tindrel
