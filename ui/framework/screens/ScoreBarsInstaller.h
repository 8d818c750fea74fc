#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// Binds the score bars into a scene: each controller with its view (the
// screens "Score", "ScoreGameplayHud" and "AllCurrenciesScore" on the scene's
// main canvas) and the runner that moves their counting numbers on the fixed
// steps. The scene needs the stage and its canvases, the signal bus with the
// game's signals, analytics, the player profile, the levels manager, the
// scheduler, the application and the frame's time.
void InstallScoreBars(di::Container& scene);

}  // namespace tindrel
