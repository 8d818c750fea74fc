#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// The game's signals that live for the whole run; for the project container.
void DeclareProjectSignals(di::Container& container);

// The signals that exist only while the game scene is loaded; for the game
// scene's container, whose bus reaches the project's for everything else.
void DeclareGameSignals(di::Container& container);

// The window framework's signals; every scene with windows (the menu, the game
// scene) declares its own, so each scene's window stack hears only its own.
void DeclareWindowSignals(di::Container& container);

}  // namespace tindrel
