#pragma once

#include <memory>
#include <utility>

#include "foundation/items/Unit.h"

namespace tindrel {

// The unit of a new highest level.
struct SignalNewUnitLevel {
    std::shared_ptr<tindrel::Unit> Item;

    SignalNewUnitLevel() = default;
    explicit SignalNewUnitLevel(std::shared_ptr<tindrel::Unit> item) : Item(std::move(item)) {}
};

}  // namespace tindrel
