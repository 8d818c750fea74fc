#include "startup/composition/GameWindowsInstaller.h"

#include "platform/di/Container.h"
#include "startup/headless/HeadlessGameInstaller.h"
#include "ui/framework/windows/WindowCatalogue.h"

namespace tindrel {

void GameWindowsInstaller::InstallBindings(di::Container& container) {
    BindStandInWindows(container, WindowScene::Game);
    container.Bind<SceneWindowsCheck>().AsSingle().NonLazy().WithArguments(WindowScene::Game);
}

}  // namespace tindrel
