#pragma once

#include <string>
#include <utility>

namespace tindrel {

// The backend accepted the completion of the task with that key.
struct SignalQuestReward {
    std::string Key;

    SignalQuestReward() = default;
    explicit SignalQuestReward(std::string key) : Key(std::move(key)) {}
};

}  // namespace tindrel
