#pragma once

#include "ecs/views/IEntityHashHolder.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/IContext.h"

namespace tindrel {

// A scene object that can follow one entity.
class ILinkable : public virtual IEntityHashHolder {
public:
    virtual void Link(ecs::Entity& entity, ecs::IContext& context) = 0;
    // Destroys the scene object at the end of the frame.
    virtual void Destroy() = 0;
};

}  // namespace tindrel
