#pragma once

#include <cstdint>

namespace tindrel {

// Pays out offers and bonuses. Declared with what the profile start-up uses.
class IOfferRewardService {
public:
    virtual ~IOfferRewardService() = default;
    virtual void CreditBonus(int32_t skillId, int32_t skillLevel) = 0;
};

}  // namespace tindrel
