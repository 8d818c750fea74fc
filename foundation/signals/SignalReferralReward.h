#pragma once

#include <cstdint>

namespace tindrel {

struct SignalReferralReward {
    int32_t Amount = 0;

    SignalReferralReward() = default;
    explicit SignalReferralReward(int32_t amount) : Amount(amount) {}
};

}  // namespace tindrel
