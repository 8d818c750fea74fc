#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// Binds the game scene's effects: the effects canvas, the five pools under
// their interfaces (20 views each, made from the screens "CoinFx", "ScienceFx",
// "ValtorFx", "ExperienceFx" and "CoinsGainFx"), IFxAnimation and the tap
// burst (FxTouch over the one TouchFxView of the screen "TouchFx"). It expects
// UiStage, SceneCanvases and core::IRandom.
void InstallEffects(di::Container& scene);

}  // namespace tindrel
