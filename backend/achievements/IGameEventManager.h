#pragma once

#include <cstdint>
#include <string>

#include "webapi/records/WebApiEnums.h"

namespace tindrel {

// Hears the counter of one game event whenever it changes.
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnGameEvent(const std::string& eventKey, int32_t count) = 0;
};

// The game-event counters of the running game, by life type and event key.
class IGameEventManager {
public:
    virtual ~IGameEventManager() = default;
    virtual void Subscribe(EventLifeType lifeType, const std::string& eventKey, IGameEventListener& listener) = 0;
    // Removes that listener from that counter; others stay.
    virtual void Unsubscribe(EventLifeType lifeType, const std::string& eventKey, IGameEventListener& listener) = 0;
    // The current count; 0 for a counter that has none yet.
    virtual int32_t GetKeyValue(EventLifeType lifeType, const std::string& eventKey) const = 0;
};

}  // namespace tindrel
