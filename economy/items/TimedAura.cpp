/*
 * Implements the countdown shared by the timed auras, along with its saving and restoring.
 */
#include "economy/items/TimedAura.h"

namespace tindrel {

// Sets the time left rather than extending it; lengthening a running aura is left to Stack.
void TimedAura::Add(PlayerProfile&, float duration) {
    if (duration <= 0.0f) duration = Model.Duration;
    _isActive = true;
    _endTime = duration;
}

// Still active at exactly 0; only going below ends it.
void TimedAura::Refresh(float deltaTime) {
    _endTime -= deltaTime;
    if (_endTime < 0.0f) _isActive = false;
}

Aura::State TimedAura::Serialize() const {
    State state;
    state.Type = static_cast<Serialization::Migrations::AuraType>(Type());
    state.EndTime = _endTime;
    return state;
}

void TimedAura::Deserialize(const State& state) {
    _isActive = true;
    _endTime = state.EndTime;
}

}  // namespace tindrel
