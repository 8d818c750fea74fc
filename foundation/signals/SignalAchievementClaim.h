#pragma once

#include <string>
#include <utility>

namespace tindrel {

struct SignalAchievementClaim {
    std::string Key;

    SignalAchievementClaim() = default;
    explicit SignalAchievementClaim(std::string key) : Key(std::move(key)) {}
};

}  // namespace tindrel
