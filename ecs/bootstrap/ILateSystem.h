#pragma once

#include "platform/ecs/ISystem.h"

namespace tindrel {

// Runs in the late tick, before the clean-up step.
class ILateSystem : public virtual ecs::ISystem {
public:
    virtual void Late() = 0;
};

}  // namespace tindrel
