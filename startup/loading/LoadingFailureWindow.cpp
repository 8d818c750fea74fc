/*
 * Registers the failure window with a scene's container: the scene's name, the controller with its
 * view, and the window as a single instance.
 */
#include "startup/loading/LoadingFailureWindow.h"

#include <memory>
#include <utility>

#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/ISceneManager.h"
#include "startup/loading/LoadLevelService.h"
#include "ui/framework/windows/UiBindExtensions.h"

namespace tindrel {

void BindLoadingFailureWindow(di::Container& scene, std::string sceneName) {
    // The controller compares this Name with the loading scene's to decide whether to open its
    // window.
    scene.Bind<LoadingFailureScene>().FromInstance(std::make_shared<LoadingFailureScene>(LoadingFailureScene{std::move(sceneName)}));
    UiBindExtensions::BindUiView<LoadingFailureController, LoadingFailureView>(scene, "LoadingFailure");
    scene.Bind<Window, LoadingFailureWindow>().To<LoadingFailureWindow>().AsSingle();
}

}  // namespace tindrel
