#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// The mew bonus window.
void InstallMewBonus(di::Container& scene);

}  // namespace tindrel
