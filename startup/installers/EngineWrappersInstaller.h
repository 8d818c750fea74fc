#pragma once

namespace tindrel::di {
class Container;
}

namespace tindrel {

// Binds, into the project container beside the UI stage, the engine wrappers
// every scene reads: the world's 2D ray caster (ui::physics::IRaycaster) over
// the stage's scene, and the keyboard (ui::Keyboard) whose presses the
// window's input stage delivers.
void InstallEngineWrappers(di::Container& container);

}  // namespace tindrel
