#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// The small account pop-ups of the game scene: the wait, the reconnect, the
// device unlink, rate-us, the surveys and the survey reward.
void InstallAccountScreens(di::Container& scene);

}  // namespace tindrel
