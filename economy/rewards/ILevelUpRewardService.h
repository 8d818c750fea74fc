#pragma once

namespace tindrel {

// Pays the coins a new player level carries. It acts on signals only.
class ILevelUpRewardService {
public:
    virtual ~ILevelUpRewardService() = default;
};

}  // namespace tindrel
