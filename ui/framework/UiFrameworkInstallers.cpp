/*
 * Fills three dependency-injection containers: localization goes into the project's, window state
 * and input into a scene's, and the window flow into the game's. The functions share no state;
 * each works only on the container it is given. WindowController and WindowsManager are bound
 * NonLazy, so they are built without anything asking for them.
 */
#include "ui/framework/UiFrameworkInstallers.h"

#include <utility>

#include "foundation/interfaces/WindowState.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/utils/Holder.h"
#include "platform/di/Container.h"
#include "ui/framework/services/AndroidRateUsService.h"
#include "ui/framework/services/IUiEventSystem.h"
#include "ui/framework/services/LanguageDetector.h"
#include "ui/framework/services/LocalizationManager.h"
#include "ui/framework/services/LocalizationProvider.h"
#include "ui/framework/services/PopUpQueueService.h"
#include "ui/framework/services/WindowsManager.h"
#include "ui/framework/windows/WindowController.h"

namespace tindrel {

namespace {
constexpr int WindowsManagerOrder = 20;
}  // namespace

void InstallLocalization(di::Container& project, std::shared_ptr<LocalizationData> table,
                         std::shared_ptr<LanguageGroups> groups) {
    // Both pointers are moved on, so neither parameter may be used after its line.
    project.Bind<LocalizationData>().FromInstance(std::move(table));
    project.Bind<LanguageGroups>().FromInstance(std::move(groups));
    project.BindInterfacesTo<LocalizationProvider>().AsSingle();
    project.BindInterfacesTo<LanguageDetector>().AsSingle();
    project.BindInterfacesTo<LocalizationManager>().AsSingle();
}

void InstallWindows(di::Container& scene) {
    DeclareWindowSignals(scene);
    scene.Bind<WindowState>().AsSingle();
    // Bound as a holder, so consumers ask for IHolder and not for the event system itself.
    scene.Bind<IHolder<IUiEventSystem>>().To<Holder<IUiEventSystem>>().AsSingle();
    scene.Bind<WindowController>().AsSingle().NonLazy();
}

void InstallWindowFlow(di::Container& game) {
    game.Bind<WindowsManager>().AsSingle().NonLazy().WithExecutionOrder(WindowsManagerOrder);
    game.BindInterfacesTo<PopUpQueueService>().AsSingle();
    game.BindInterfacesTo<AndroidRateUsService>().AsSingle();
}

}  // namespace tindrel
