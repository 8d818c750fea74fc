#pragma once

#include "platform/ecs/IExecuteSystem.h"

namespace tindrel::ecs {

// An execute system fed by a collector, which a systems list can switch on and off.
class IReactiveSystem : public IExecuteSystem {
public:
    virtual void Activate() = 0;    // the collector listens
    virtual void Deactivate() = 0;  // stops listening and forgets what it collected
    virtual void Clear() = 0;       // forgets what it collected
};

}  // namespace tindrel::ecs
