#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// The in-app shop window with its sections.
void InstallInappShop(di::Container& scene);

}  // namespace tindrel
