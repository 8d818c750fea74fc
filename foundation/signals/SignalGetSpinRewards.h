#pragma once

#include "webapi/records/WebApiEnums.h"

namespace tindrel {

// The spin type the fortune wheel shows: fired by the wheel itself, which refills its rewards for it.
struct SignalGetSpinRewards {
    tindrel::ESpinType Type{};

    SignalGetSpinRewards() = default;
    explicit SignalGetSpinRewards(tindrel::ESpinType type) : Type(type) {}
};

}  // namespace tindrel
