#pragma once

#include <utility>

#include "foundation/signals/HardPlace.h"

namespace tindrel {

struct SignalDebitHardPlace {
    tindrel::HardPlace Place;

    SignalDebitHardPlace() = default;
    explicit SignalDebitHardPlace(tindrel::HardPlace place) : Place(std::move(place)) {}
};

}  // namespace tindrel
