#pragma once

#include "platform/di/Installer.h"
#include "ui/framework/windows/WindowCatalogue.h"

namespace tindrel::di {
class Container;
}

namespace tindrel {

class Window;

// Binds, into a game-scene container, what the game needs of a window that a
// headless run does not have: no touches, no art to load, and the screens of
// the game that have no view.
void BindHeadlessScreens(di::Container& container);

// A window that draws nothing for every catalogue window of the scene that no
// binding marked built (BindWindow), so that the window stack opens each by
// its type and name as it would open the drawn one. Called after every built
// window of the scene is bound.
// While open, a stand-in shows the window's name, that it comes later, and a
// button ("StandInBack") back to the window under it.
void BindStandInWindows(di::Container& container, WindowScene scene);

// Whether the window is one of these stand-ins.
bool IsStandInWindow(const Window& window);

// The tutorial of a run that skips it: it counts as done (so the profile
// saves and backs up as a player's would) and no step ever runs.
void BindCompletedTutorial(di::Container& container);
// The step query alone (no step ever runs), for a composition that binds its own chain.
void BindNoTutorialRunning(di::Container& container);

// The game scene of a run without a window or a player: the screens above,
// the tutorial (or, skipped, one that counts as done), and the offer bonuses
// logged, not credited.
class HeadlessGameInstaller final : public di::Installer {
public:
    explicit HeadlessGameInstaller(bool skipTutorial = false) : _skipTutorial(skipTutorial) {}
    void InstallBindings(di::Container& container) override;

private:
    bool _skipTutorial;
};

}  // namespace tindrel
