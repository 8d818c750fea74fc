#pragma once

#include "economy/items/TimedAura.h"

namespace tindrel {

// A timed speed boost; its removal takes the boosted look off every unit.
class SpeedBoostAura final : public TimedAura {
public:
    AuraType Type() const override { return AuraType::SpeedBoost; }

    void Stack(float duration) override;
    void Remove(PlayerProfile& profile) override;
    std::unique_ptr<Aura> Clone() const override { return CloneAs<SpeedBoostAura>(); }
};

}  // namespace tindrel
