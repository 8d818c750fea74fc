#pragma once

namespace tindrel {

// Marks the service that runs the start-up announcement of unlocked content.
class IInitializeGameContentService {
public:
    virtual ~IInitializeGameContentService() = default;
};

}  // namespace tindrel
