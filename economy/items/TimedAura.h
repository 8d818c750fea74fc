#pragma once

#include <memory>

#include "economy/items/Aura.h"

namespace tindrel {

// What both aura kinds share: a countdown that starts at the added duration and
// ends the aura once it goes below 0, and the saved end time.
class TimedAura : public Aura {
public:
    bool IsActive() const override { return _isActive; }
    float EndTime() const override { return _endTime; }
    float Max() const { return Model.Max; }

    void Add(PlayerProfile& profile, float duration) override;
    void Refresh(float deltaTime) override;
    State Serialize() const override;
    void Deserialize(const State& state) override;

protected:
    template <class TAura>
    std::unique_ptr<Aura> CloneAs() const {
        auto clone = std::make_unique<TAura>();
        clone->Initialize(Model);
        return clone;
    }

    bool _isActive = false;
    float _endTime = 0.0f;
};

}  // namespace tindrel
