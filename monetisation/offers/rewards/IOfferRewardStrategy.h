#pragma once

#include <cstdint>

#include "foundation/records/ESkillStrategy.h"
#include "foundation/records/SkillVo.h"

namespace tindrel {

// What an offer reward of one skill kind does to the game, and the amount its
// line shows.
class IOfferRewardStrategy {
public:
    virtual ~IOfferRewardStrategy() = default;
    virtual ESkillStrategy OfferRewardSkillStrategy() const = 0;
    virtual void ApplyReward(const SkillVo& skill) = 0;
    virtual int64_t GetReward(const SkillVo& skill) = 0;
};

}  // namespace tindrel
