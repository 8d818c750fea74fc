#pragma once

#include "platform/di/Fwd.h"

namespace tindrel::GameBackendBindings {

// The backend's achievement list in the game scene, and the listener view of the
// game's counters that it watches.
void BindAchievementManager(di::Container& container);

}  // namespace tindrel::GameBackendBindings
