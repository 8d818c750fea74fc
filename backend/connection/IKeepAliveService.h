#pragma once

namespace tindrel {

// Marks the service that pings the backend while the game scene runs.
class IKeepAliveService {
public:
    virtual ~IKeepAliveService() = default;
};

}  // namespace tindrel
