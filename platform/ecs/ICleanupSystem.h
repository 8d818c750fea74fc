#pragma once

#include "platform/ecs/ISystem.h"

namespace tindrel::ecs {

// Runs every frame after all frame updates, in the list's clean-up step.
class ICleanupSystem : public virtual ISystem {
public:
    virtual void Cleanup() = 0;
};

}  // namespace tindrel::ecs
