#pragma once

#include "platform/di/Installer.h"

namespace tindrel::di {
class Container;
}

namespace tindrel {

// Binds, into a game-scene container, what the game needs of a window that a
// headless run does not have: no touches, no art to load, and screens and
// windows that draw nothing, so that the window stack opens each by its type
// and name as it would open the drawn one.
void BindHeadlessScreens(di::Container& container);

// The game scene of a run without a window or a player: the screens above, a
// tutorial that counts as done (so the profile saves and backs up as a
// player's would), and the offer bonuses logged, not credited.
class HeadlessGameInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace tindrel
