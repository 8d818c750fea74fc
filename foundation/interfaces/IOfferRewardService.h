#pragma once

#include <cstdint>
#include <string>

#include "foundation/offers/OfferItemVo.h"

namespace tindrel {

// Pays out bought offers, re-applies the offer bonuses the backend reports as
// active at load, and tells the offer screens how much an item gives.
class IOfferRewardService {
public:
    virtual ~IOfferRewardService() = default;
    virtual void CreditOfferRewards(const std::string& offerKey) = 0;
    virtual void CreditBonus(int32_t skillId, int32_t skillLevel) = 0;
    virtual int64_t GetOfferIterRewardAmount(const OfferItemVo& item) = 0;
};

}  // namespace tindrel
