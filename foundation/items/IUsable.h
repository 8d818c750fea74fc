#pragma once

#include <memory>

#include "foundation/items/Item.h"

namespace tindrel {

// What a tap on a hangar does with its item (open a box, take a unit off the track).
class IUsable {
public:
    virtual ~IUsable() = default;
    virtual void Use(const std::shared_ptr<Item>& item) = 0;
};

}  // namespace tindrel
