#include "webapi/records/GameEvent.h"

#include <charconv>
#include <utility>

#include "platform/core/Exceptions.h"

namespace tindrel {

GameEvent::GameEvent(std::string eventKey, ::tindrel::EventLifeType lifeType, std::int32_t count)
    : EventKey(std::move(eventKey)), LifeType(lifeType), Count(count) {}

void GameEvent::OnAfterRead() {
    const std::string& name = EventLifeType;
    if (name == "PlayerLife") {
        LifeType = ::tindrel::EventLifeType::PlayerLife;
    } else if (name == "Session") {
        LifeType = ::tindrel::EventLifeType::Session;
    } else if (name == "Day") {
        LifeType = ::tindrel::EventLifeType::Day;
    } else {
        // The number of a defined value is accepted in place of its name.
        int value = -1;
        auto result = std::from_chars(name.data(), name.data() + name.size(), value);
        bool whole = !name.empty() && result.ec == std::errc() && result.ptr == name.data() + name.size();
        if (!whole || value < 0 || value > 2) {
            throw core::ArgumentException("Requested value '" + name + "' was not found.", "EventLifeType");
        }
        LifeType = static_cast<::tindrel::EventLifeType>(value);
    }
}

}  // namespace tindrel
