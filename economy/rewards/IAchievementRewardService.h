#pragma once

namespace tindrel {

// Pays an achievement's reward once the backend accepted its completion. It acts on signals only.
class IAchievementRewardService {
public:
    virtual ~IAchievementRewardService() = default;
};

}  // namespace tindrel
