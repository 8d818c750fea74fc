#pragma once

#include <gmpxx.h>

#include <utility>

namespace tindrel {

struct SignalOfflineEarningClaimed {
    mpz_class Amount;

    SignalOfflineEarningClaimed() = default;
    explicit SignalOfflineEarningClaimed(mpz_class amount) : Amount(std::move(amount)) {}
};

}  // namespace tindrel
