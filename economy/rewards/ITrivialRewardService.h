#pragma once

#include <cstdint>

namespace tindrel {

// Lap rewards and claimed offline earnings in coins; chest rewards in the platform currency.
class ITrivialRewardService {
public:
    virtual ~ITrivialRewardService() = default;
    virtual void CreditChestReward(int32_t reward) = 0;
};

}  // namespace tindrel
