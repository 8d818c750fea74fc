#pragma once

#include <string>
#include <utility>

#include "foundation/currency/ECurrencyType.h"

namespace tindrel {

struct SignalMewBonusReward {
    std::string Key;
    tindrel::ECurrencyType Type{};

    SignalMewBonusReward() = default;
    SignalMewBonusReward(std::string key, tindrel::ECurrencyType type) : Key(std::move(key)), Type(type) {}
};

}  // namespace tindrel
