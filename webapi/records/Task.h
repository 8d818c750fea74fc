#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "webapi/records/GameEvent.h"
#include "webapi/records/Translation.h"
#include "webapi/records/WebApiEnums.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One quest of the backend's task list.
struct Task {
    std::string Key;
    std::int32_t Reward = 0;
    ::tindrel::RewardType RewardType = ::tindrel::RewardType::Soft;
    std::vector<Translation> Description;
    std::vector<GameEvent> GameEvents;

    Task() = default;
    Task(std::string key, std::int32_t reward) : Key(std::move(key)), Reward(reward) {}

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Key", &Task::Key), json::Field("Reward", &Task::Reward),
                            json::Field("RewardType", &Task::RewardType), json::Field("Description", &Task::Description),
                            json::Field("GameEvents", &Task::GameEvents));
    }

    // The reward's currency is not part of a quest's identity: the backend may
    // change it for a quest the player already holds.
    bool operator==(const Task& other) const {
        return Key == other.Key && Reward == other.Reward && Description == other.Description &&
               GameEvents == other.GameEvents;
    }
};

}  // namespace tindrel
