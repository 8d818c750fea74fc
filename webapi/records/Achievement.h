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

// One achievement of the backend's list. Its game events restore their life type
// from its name by their own after-reading hook.
struct Achievement {
    std::string Key;
    std::int32_t Reward = 0;
    ::tindrel::RewardType RewardType = ::tindrel::RewardType::Soft;
    std::vector<Translation> Description;
    std::vector<GameEvent> GameEvents;

    Achievement() = default;
    Achievement(std::string key, std::int32_t reward) : Key(std::move(key)), Reward(reward) {}

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Key", &Achievement::Key), json::Field("Reward", &Achievement::Reward),
                            json::Field("RewardType", &Achievement::RewardType),
                            json::Field("Description", &Achievement::Description),
                            json::Field("GameEvents", &Achievement::GameEvents));
    }

    bool operator==(const Achievement&) const = default;
};

}  // namespace tindrel
