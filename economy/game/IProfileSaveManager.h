#pragma once

namespace tindrel {

// Periodic saving of the profile, started and stopped with the gameplay.
class IProfileSaveManager {
public:
    virtual ~IProfileSaveManager() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

}  // namespace tindrel
