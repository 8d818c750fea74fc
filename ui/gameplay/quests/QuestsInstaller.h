#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// Binds the quests window: its rows' factory, its view, its controller (also
// the achievement service's quests controller) and the window.
void InstallQuests(di::Container& scene);

}  // namespace tindrel
