#pragma once

#include <gmpxx.h>

#include <utility>

namespace tindrel {

// IsCrit marks a critical lap.
struct SignalItemProfit {
    mpz_class Reward;
    bool IsCrit = false;

    SignalItemProfit() = default;
    SignalItemProfit(mpz_class reward, bool isCrit) : Reward(std::move(reward)), IsCrit(isCrit) {}
};

}  // namespace tindrel
