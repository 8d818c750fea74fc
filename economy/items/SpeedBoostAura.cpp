#include "economy/items/SpeedBoostAura.h"

#include <algorithm>

namespace tindrel {

void SpeedBoostAura::Stack(float duration) {
    if (duration <= 0.0f) duration = Model.Duration;
    _endTime = std::min(_endTime + duration, Model.Max);
}

// Forced, so views that already show unboosted units redraw anyway.
void SpeedBoostAura::Remove(PlayerProfile& profile) {
    for (const auto& unit : profile.Units) unit->IsBoosted.SetValueAndForceNotify(false);
}

}  // namespace tindrel
