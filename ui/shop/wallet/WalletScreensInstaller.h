#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// The withdrawal screen, its confirmation and the deposit pop-up of the game scene.
void InstallWalletScreens(di::Container& scene);

}  // namespace tindrel
