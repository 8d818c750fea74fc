#pragma once

#include <string>
#include <utility>

namespace tindrel {

// The backend accepted an achievement: fired by ValtorApiManager; heard by AchievementManager and its reward service.
struct SignalAchievementReward {
    std::string Key;

    SignalAchievementReward() = default;
    explicit SignalAchievementReward(std::string key) : Key(std::move(key)) {}
};

}  // namespace tindrel
