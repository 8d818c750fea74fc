#pragma once

namespace tindrel {

// Pays a quest's reward once the backend accepted its completion. It acts on signals only.
class IQuestRewardService {
public:
    virtual ~IQuestRewardService() = default;
};

}  // namespace tindrel
