#pragma once

namespace tindrel::di {
class Container;
}

namespace tindrel {

// Binds the tutorial into the game scene: the chain (ITutorialController, its
// order 5), the step engine (ITutorialInfoManager) and the recorder of
// finished tutorials. The scene must already have the board (HangarsController),
// the window framework (WindowState, UiMapperManager, IUiFilter), the
// tutorial tables, the game-event counters and the player's saves.
void InstallTutorial(di::Container& scene);

}  // namespace tindrel
