#include "economy/items/IncomeAura.h"

#include <algorithm>

namespace tindrel {

void IncomeAura::Add(PlayerProfile&, float duration) {
    if (duration <= 0.0f) duration = Model.Duration;
    _isActive = true;
    _endTime = duration;
}

// The argument is ignored: an income boost always stacks by its own duration.
void IncomeAura::Stack(float) { _endTime = std::min(_endTime + Model.Duration, Model.Max); }

// Still active at exactly 0; only going below ends it.
void IncomeAura::Refresh(float deltaTime) {
    _endTime -= deltaTime;
    if (_endTime < 0.0f) _isActive = false;
}

void IncomeAura::Remove(PlayerProfile&) {}

std::unique_ptr<Aura> IncomeAura::Clone() const {
    auto clone = std::make_unique<IncomeAura>();
    clone->Initialize(Model);
    return clone;
}

Aura::State IncomeAura::Serialize() const {
    State state;
    state.Type = static_cast<Serialization::Migrations::AuraType>(Type());
    state.EndTime = _endTime;
    return state;
}

void IncomeAura::Deserialize(const State& state) {
    _isActive = true;
    _endTime = state.EndTime;
}

}  // namespace tindrel
