#pragma once

#include <memory>

#include "foundation/items/Unit.h"

namespace tindrel {

// The one place units enter or leave the player profile. Declared with what
// the profile rebuild uses; the economy's manager adds its other operations.
class IProfileManager {
public:
    virtual ~IProfileManager() = default;
    virtual void AddItem(std::shared_ptr<Unit> unit) = 0;
};

}  // namespace tindrel
