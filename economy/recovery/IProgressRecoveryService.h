#pragma once

namespace tindrel {

class IProgressRecoveryService {
public:
    virtual ~IProgressRecoveryService() = default;
    // Runs every recovery step over the profile, at once.
    virtual void RecoveryProgress() = 0;
};

}  // namespace tindrel
