#pragma once

namespace tindrel {

// Reports the player leaving the application while the game loads.
class ILoadingAnalyticService {
public:
    virtual ~ILoadingAnalyticService() = default;
};

}  // namespace tindrel
