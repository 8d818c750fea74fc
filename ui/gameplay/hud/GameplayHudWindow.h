#pragma once

#include <string>

#include "ui/framework/screens/ScoreGameplayHudController.h"
#include "ui/framework/windows/Window.h"
#include "ui/gameplay/board/DragableHangarController.h"
#include "ui/gameplay/board/HangarsController.h"
#include "ui/gameplay/hud/GameplayHudController.h"
#include "ui/gameplay/scene/UnitTrackController.h"
#include "ui/gameplay/scene/WorldSpaceUiController.h"
#include "ui/gameplay/tutorial/TutorialViewController.h"

namespace tindrel::di {
class Container;
}

namespace tindrel {

// The game's main screen: the board and the drag picture, the HUD round them
// with its score bar and track places, the tutorial overlay, and the catcher
// of taps on the game world beneath everything.
class GameplayHudWindow final
    : public WindowOf<GameplayHudController, HangarsController, DragableHangarController, ScoreGameplayHudController,
                      UnitTrackController, TutorialViewController, WorldSpaceUiController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "GameplayHud"; }
};

// Binds the window and what only it shows: the score bars, the board with
// its companions and the HUD. The overlay, the track places and the catcher
// are the scene views' (InstallSceneViews), bound before.
void InstallGameplayHudWindow(di::Container& scene);

}  // namespace tindrel
