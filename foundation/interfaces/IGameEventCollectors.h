#pragma once

namespace tindrel {

// The game-event counters, as the profile save sees them: they are stored
// together with every save of the profile.
class IGameEventCollectors {
public:
    virtual ~IGameEventCollectors() = default;
    // Puts the counters into the store and saves them.
    virtual void SaveCollectors() = 0;
    // Puts the counters into the store for the save that follows to commit
    // with the profile.
    virtual void WriteCollectors() = 0;
};

}  // namespace tindrel
