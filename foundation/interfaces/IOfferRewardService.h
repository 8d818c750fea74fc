#pragma once

#include <cstdint>
#include <string>

namespace tindrel {

// Pays out offers and bonuses. Declared with what the profile start-up uses.
class IOfferRewardService {
public:
    virtual ~IOfferRewardService() = default;
    virtual void CreditBonus(int32_t skillId, int32_t skillLevel) = 0;
    // Pays out the rewards of the offer of that key, bought in the store.
    virtual void CreditOfferRewards(const std::string& key) = 0;
};

}  // namespace tindrel
