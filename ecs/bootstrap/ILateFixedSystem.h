#pragma once

#include "platform/ecs/ISystem.h"

namespace tindrel {

// Runs in the late-fixed hook.
class ILateFixedSystem : public virtual ecs::ISystem {
public:
    virtual void LateFixed() = 0;
};

}  // namespace tindrel
