/*
 * Composes the main screen: score bars, board and HUD are installed first, then the window that
 * brings their controllers together with the scene's own.
 */
#include "ui/gameplay/hud/GameplayHudWindow.h"

#include "platform/di/Container.h"
#include "ui/framework/screens/ScoreBarsInstaller.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/gameplay/board/HangarBoardInstaller.h"
#include "ui/gameplay/hud/GameplayHudInstaller.h"

namespace tindrel {

void InstallGameplayHudWindow(di::Container& scene) {
    InstallScoreBars(scene);
    InstallHangarBoard(scene);
    InstallGameplayHud(scene);
    BindWindow<GameplayHudWindow>(scene);
}

}  // namespace tindrel
