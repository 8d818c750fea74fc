#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// The membership details, the status window, the sign-in suggestion and the
// purchase confirmation.
void InstallMembershipScreens(di::Container& scene);

}  // namespace tindrel
