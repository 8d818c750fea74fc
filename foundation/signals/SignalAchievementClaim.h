#pragma once

#include <string>
#include <utility>

namespace tindrel {

// A claim of the achievement of that key.
struct SignalAchievementClaim {
    std::string Key;

    SignalAchievementClaim() = default;
    explicit SignalAchievementClaim(std::string key) : Key(std::move(key)) {}
};

}  // namespace tindrel
