#pragma once

#include "platform/di/Installer.h"

namespace tindrel::di {
class Container;
}

namespace tindrel {

// Binds, into a game-scene container, what the game needs of a window that a
// headless run does not have: no touches, no art to load, and the screens of
// the game that have no view.
void BindHeadlessScreens(di::Container& container);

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
