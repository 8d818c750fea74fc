#pragma once

#include "platform/ecs/ISystem.h"

namespace tindrel::ecs {

// Runs once when its list is torn down.
class ITearDownSystem : public virtual ISystem {
public:
    virtual void TearDown() = 0;
};

}  // namespace tindrel::ecs
