#pragma once

#include <string>
#include <utility>

namespace tindrel {

struct SignalAchievementReward {
    std::string Key;

    SignalAchievementReward() = default;
    explicit SignalAchievementReward(std::string key) : Key(std::move(key)) {}
};

}  // namespace tindrel
