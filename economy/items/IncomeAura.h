#pragma once

#include "economy/items/TimedAura.h"

namespace tindrel {

// A timed income boost. Stacking always adds the model's duration, whatever is asked.
class IncomeAura final : public TimedAura {
public:
    AuraType Type() const override { return AuraType::Income; }

    void Stack(float duration) override;
    void Remove(PlayerProfile& profile) override;
    std::unique_ptr<Aura> Clone() const override { return CloneAs<IncomeAura>(); }
};

}  // namespace tindrel
