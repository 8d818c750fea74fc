#pragma once

namespace tindrel {

// Announces the features that the player's levels have opened.
class IGameContentUnlockedService {
public:
    virtual ~IGameContentUnlockedService() = default;
    // The start-up announcement of everything the saved levels have already opened.
    virtual void UnlockContent() = 0;
};

}  // namespace tindrel
