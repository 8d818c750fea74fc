#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// The site account's windows of the game scene: the login-or-register prompt,
// the e-mail sign-in and the registration.
void InstallLoginScreens(di::Container& scene);

}  // namespace tindrel
