#pragma once

namespace tindrel::di {
class Container;
}

namespace tindrel {

// Binds the gameplay HUD into a game scene: the HUD's view and controller,
// its elements in the HUD's order, and the toast line on the notifications
// canvas. The window that shows the HUD is bound by the scene's composition.
// Expects the scene to hold the economy's services, the backend facade, the
// speed-boost and survey services, the coach platform view, the game camera,
// the coin effect pool and the effect moves.
void InstallGameplayHud(di::Container& scene);

}  // namespace tindrel
