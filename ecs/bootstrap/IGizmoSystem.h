#pragma once

#include "platform/ecs/ISystem.h"

namespace tindrel {

// Runs in the gizmo-render pass; the container has no such hook, so nothing calls it yet.
class IGizmoSystem : public virtual ecs::ISystem {
public:
    virtual void Gizmo() = 0;
};

}  // namespace tindrel
