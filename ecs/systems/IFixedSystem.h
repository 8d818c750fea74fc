#pragma once

#include "platform/ecs/ISystem.h"

namespace tindrel {

// Runs in the fixed tick.
class IFixedSystem : public virtual ecs::ISystem {
public:
    virtual void Fixed() = 0;
};

}  // namespace tindrel
