#pragma once

#include "webapi/records/WebApiEnums.h"

namespace tindrel {

struct SignalGetSpinRewards {
    tindrel::ESpinType Type{};

    SignalGetSpinRewards() = default;
    explicit SignalGetSpinRewards(tindrel::ESpinType type) : Type(type) {}
};

}  // namespace tindrel
