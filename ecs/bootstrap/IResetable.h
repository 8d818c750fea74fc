#pragma once

#include "platform/ecs/ISystem.h"

namespace tindrel {

// Reset at every reset of its bootstrap, after its contexts were emptied.
class IResetable : public virtual ecs::ISystem {
public:
    virtual void Reset() = 0;
};

}  // namespace tindrel
