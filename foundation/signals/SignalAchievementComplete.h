#pragma once

#include <string>
#include <utility>

namespace tindrel {

// The player claims an achievement.
struct SignalAchievementComplete {
    std::string Key;

    SignalAchievementComplete() = default;
    explicit SignalAchievementComplete(std::string key) : Key(std::move(key)) {}
};

}  // namespace tindrel
