#pragma once

#include "platform/di/Fwd.h"

namespace tindrel {

// The career pop-up, the referral programme, the sharing pop-up and the referral lists of the game scene.
void InstallCareerScreens(di::Container& scene);

}  // namespace tindrel
