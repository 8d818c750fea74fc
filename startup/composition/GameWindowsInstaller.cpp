/*
 * Binds one eager SceneWindowsCheck, given WindowScene::Game as its argument, into the game
 * scene's container.
 */
#include "startup/composition/GameWindowsInstaller.h"

#include "platform/di/Container.h"
#include "ui/framework/windows/WindowCatalogue.h"

namespace tindrel {

void GameWindowsInstaller::InstallBindings(di::Container& container) {
    container.Bind<SceneWindowsCheck>().AsSingle().NonLazy().WithArguments(WindowScene::Game);
}

}  // namespace tindrel
