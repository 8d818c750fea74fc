#pragma once

#include <gmpxx.h>

#include <utility>

namespace tindrel {

// Offline earnings of that amount were claimed: fired by OfflineEarningManager; heard by TrivialRewardService.
struct SignalOfflineEarningClaimed {
    mpz_class Amount;

    SignalOfflineEarningClaimed() = default;
    explicit SignalOfflineEarningClaimed(mpz_class amount) : Amount(std::move(amount)) {}
};

}  // namespace tindrel
