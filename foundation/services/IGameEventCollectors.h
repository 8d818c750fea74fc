#pragma once

namespace tindrel {

// The game-event counters, as the profile save sees them: they are stored
// together with every save of the profile.
class IGameEventCollectors {
public:
    virtual ~IGameEventCollectors() = default;
    virtual void SaveCollectors() = 0;
};

}  // namespace tindrel
