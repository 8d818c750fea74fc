#pragma once

#include <string>
#include <utility>

#include "foundation/currency/ECurrencyType.h"

namespace tindrel {

// A flying bonus was paid for: fired by the bonus window; heard by MewBonusRewardService and GameEventsCollector.
struct SignalMewBonusReward {
    std::string Key;
    tindrel::ECurrencyType Type{};

    SignalMewBonusReward() = default;
    SignalMewBonusReward(std::string key, tindrel::ECurrencyType type) : Key(std::move(key)), Type(type) {}
};

}  // namespace tindrel
