#pragma once

#include "platform/ecs/ISystem.h"

namespace tindrel::ecs {

// Runs once when its list is initialized (and again after a bootstrap reset).
class IInitializeSystem : public virtual ISystem {
public:
    virtual void Initialize() = 0;
};

}  // namespace tindrel::ecs
