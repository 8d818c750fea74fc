#pragma once

#include "foundation/conditions/ISequence.h"
#include "foundation/profile/PlayerProfile.h"

namespace tindrel {

// One step that turns part of the loaded profile into live entities.
class IProgressRecoverySequence : public ISequence<PlayerProfile> {};

}  // namespace tindrel
