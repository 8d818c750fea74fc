#pragma once

#include <cstdint>
#include <string>

#include "webapi/records/WebApiEnums.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One game-event counter that a task or achievement needs. The backend sends the
// life type twice: as a number in "LifeType" and by name in "EventLifeType"; the
// name is the one that counts.
struct GameEvent {
    std::string EventKey;
    ::tindrel::EventLifeType LifeType = ::tindrel::EventLifeType::PlayerLife;
    std::int32_t Count = 0;
    std::string EventLifeType;

    GameEvent() = default;
    GameEvent(std::string eventKey, ::tindrel::EventLifeType lifeType, std::int32_t count);

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("EventKey", &GameEvent::EventKey), json::Field("LifeType", &GameEvent::LifeType),
                            json::Field("Count", &GameEvent::Count),
                            json::Field("EventLifeType", &GameEvent::EventLifeType));
    }

    // Sets LifeType from the name; a missing or unknown name fails the whole reading.
    void OnAfterRead();

    // The name text is not compared: it only feeds LifeType.
    bool operator==(const GameEvent& other) const {
        return EventKey == other.EventKey && LifeType == other.LifeType && Count == other.Count;
    }
};

}  // namespace tindrel
