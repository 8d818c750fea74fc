#pragma once

#include <cstdint>

namespace tindrel {

// A referral reward of that hard-currency amount; heard by ReferralRewardService, fired by no part of the game.
struct SignalReferralReward {
    int32_t Amount = 0;

    SignalReferralReward() = default;
    explicit SignalReferralReward(int32_t amount) : Amount(amount) {}
};

}  // namespace tindrel
