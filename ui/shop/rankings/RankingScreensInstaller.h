#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// The score leaderboard, the tournament and the previous tournament's results.
void InstallRankingScreens(di::Container& scene);

}  // namespace tindrel
