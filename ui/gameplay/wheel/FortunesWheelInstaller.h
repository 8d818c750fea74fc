#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// The fortune wheel and its odds pop-up.
void InstallFortunesWheel(di::Container& scene);

}  // namespace tindrel
