#pragma once

#include "platform/ecs/ISystem.h"

namespace tindrel {

// Started at every initialization of its bootstrap, before the systems' initialize step.
class IStartable : public virtual ecs::ISystem {
public:
    virtual void Start() = 0;
};

}  // namespace tindrel
