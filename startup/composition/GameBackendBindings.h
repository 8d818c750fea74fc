#pragma once

#include "platform/di/Container.h"

namespace tindrel::GameBackendBindings {

// The backend's achievement list in the game scene. Kept in a translation unit
// of its own: its achievement model and the reward services' are two records of
// one name.
void BindAchievementManager(di::Container& container);

}  // namespace tindrel::GameBackendBindings
