#include "economy/items/SpeedBoostAura.h"

#include <algorithm>

namespace tindrel {

void SpeedBoostAura::Add(PlayerProfile&, float duration) {
    if (duration <= 0.0f) duration = Model.Duration;
    _isActive = true;
    _endTime = duration;
}

void SpeedBoostAura::Stack(float duration) {
    if (duration <= 0.0f) duration = Model.Duration;
    _endTime = std::min(_endTime + duration, Model.Max);
}

// Still active at exactly 0; only going below ends it.
void SpeedBoostAura::Refresh(float deltaTime) {
    _endTime -= deltaTime;
    if (_endTime < 0.0f) _isActive = false;
}

// Forced, so views that already show unboosted units redraw anyway.
void SpeedBoostAura::Remove(PlayerProfile& profile) {
    for (const auto& unit : profile.Units) unit->IsBoosted.SetValueAndForceNotify(false);
}

std::unique_ptr<Aura> SpeedBoostAura::Clone() const {
    auto clone = std::make_unique<SpeedBoostAura>();
    clone->Initialize(Model);
    return clone;
}

Aura::State SpeedBoostAura::Serialize() const {
    State state;
    state.Type = static_cast<Serialization::Migrations::AuraType>(Type());
    state.EndTime = _endTime;
    return state;
}

void SpeedBoostAura::Deserialize(const State& state) {
    _isActive = true;
    _endTime = state.EndTime;
}

}  // namespace tindrel
