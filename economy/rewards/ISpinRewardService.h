#pragma once

#include <cstdint>

#include "foundation/records/SpinRewardVo.h"

namespace tindrel {

// Fortune-wheel wins, granted as skill uses.
class ISpinRewardService {
public:
    virtual ~ISpinRewardService() = default;
    // The number shown for a wheel reward, read from its skill's variables. A card
    // reward has none and is refused.
    virtual int32_t GetRewardValue(const SpinRewardVo& reward) = 0;
};

}  // namespace tindrel
