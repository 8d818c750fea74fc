#pragma once

namespace tindrel {

// Grants the flying bonus the player took, for free or paid. It acts on signals only.
class IMewBonusRewardService {
public:
    virtual ~IMewBonusRewardService() = default;
};

}  // namespace tindrel
