#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// The speed boost window and the offline earnings window.
void InstallBoostScreens(di::Container& scene);

}  // namespace tindrel
