#pragma once

#include <string>
#include <utility>

namespace tindrel {

// The quest's counters reached their targets.
struct SignalQuestClaim {
    std::string Key;

    SignalQuestClaim() = default;
    explicit SignalQuestClaim(std::string key) : Key(std::move(key)) {}
};

}  // namespace tindrel
