#pragma once

#include <utility>

#include "foundation/signals/HardPlace.h"

namespace tindrel {

// A hard-currency purchase at that place was charged: fired by HardShopService; heard by ShopService.
struct SignalDebitHardPlace {
    tindrel::HardPlace Place;

    SignalDebitHardPlace() = default;
    explicit SignalDebitHardPlace(tindrel::HardPlace place) : Place(std::move(place)) {}
};

}  // namespace tindrel
