#pragma once

#include "economy/items/Aura.h"

namespace tindrel {

// A timed income boost. Stacking always adds the model's duration, whatever is asked.
class IncomeAura final : public Aura {
public:
    AuraType Type() const override { return AuraType::Income; }
    bool IsActive() const override { return _isActive; }
    float EndTime() const override { return _endTime; }
    float Max() const { return Model.Max; }

    void Add(PlayerProfile& profile, float duration) override;
    void Stack(float duration) override;
    void Refresh(float deltaTime) override;
    void Remove(PlayerProfile& profile) override;
    std::unique_ptr<Aura> Clone() const override;
    State Serialize() const override;
    void Deserialize(const State& state) override;

private:
    bool _isActive = false;
    float _endTime = 0.0f;
};

}  // namespace tindrel
