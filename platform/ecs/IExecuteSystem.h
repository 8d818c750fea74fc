#pragma once

#include "platform/ecs/ISystem.h"

namespace tindrel::ecs {

// Runs every frame, in the list's execute step.
class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute() = 0;
};

}  // namespace tindrel::ecs
