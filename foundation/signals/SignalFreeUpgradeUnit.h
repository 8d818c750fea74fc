#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "foundation/items/Box.h"

namespace tindrel {

// Hangar is the slot index of the box.
struct SignalFreeUpgradeUnit {
    std::shared_ptr<tindrel::Box> Box;
    int32_t Hangar = 0;

    SignalFreeUpgradeUnit() = default;
    SignalFreeUpgradeUnit(std::shared_ptr<tindrel::Box> box, int32_t hangar) : Box(std::move(box)), Hangar(hangar) {}
};

}  // namespace tindrel
