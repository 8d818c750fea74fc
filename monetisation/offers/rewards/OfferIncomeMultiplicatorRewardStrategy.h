#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "monetisation/offers/rewards/AOfferRewardStrategy.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel {

// A running skill (an income multiplier, say) for the rest of the game scene:
// at the scene's end the skills it started lose their Apply flag, and the next
// load applies them again while the backend lists them as active.
class OfferIncomeMultiplicatorRewardStrategy final : public AOfferRewardStrategy, public di::IDisposeHook {
public:
    using Deps = di::Inject<Contexts>;

    explicit OfferIncomeMultiplicatorRewardStrategy(std::shared_ptr<Contexts> contexts);

    ESkillStrategy OfferRewardSkillStrategy() const override { return ESkillStrategy::Default; }
    void ApplyReward(const SkillVo& skill) override;
    // The first parameter's value in percent, halves to the even neighbour.
    int64_t GetReward(const SkillVo& skill) override;
    void Dispose() override;

private:
    std::vector<int32_t> _appliedSkillIds;
};

}  // namespace tindrel
