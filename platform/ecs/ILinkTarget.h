#pragma once

#include "platform/ecs/EntityLink.h"

namespace tindrel::ecs {

// A scene object that can be linked to an entity: it carries one entity link.
// The engine's scene objects implement it; views link through it.
class ILinkTarget {
public:
    virtual ~ILinkTarget() = default;
    virtual EntityLink& GetEntityLink() = 0;
};

}  // namespace tindrel::ecs
