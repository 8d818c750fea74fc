#pragma once

#include "platform/ecs/Entity.h"

namespace tindrel {

// What a linked view does as its entity comes and goes.
class ILinkableListener {
public:
    virtual ~ILinkableListener() = default;
    virtual void Listen(ecs::Entity& entity) = 0;
    virtual void Unlisten(ecs::Entity& entity) = 0;
    virtual void Unlink() = 0;
    virtual void Clear() = 0;
};

}  // namespace tindrel
