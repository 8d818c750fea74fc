#pragma once

#include "platform/ecs/ISystem.h"

namespace tindrel {

// Disposed when its bootstrap resets and when it is disposed; it stays in the root feature.
class IDisposeSystem : public virtual ecs::ISystem {
public:
    virtual void Dispose() = 0;
};

}  // namespace tindrel
