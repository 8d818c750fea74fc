#pragma once

#include <cstdint>

#include "platform/ui/physics/RaycastHit2D.h"
#include "platform/ui/scene/Camera.h"
#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui::physics {

// The game's 2D ray casts into the world, behind an interface so that what
// casts them can be tested without a scene. (ui::IRaycaster is the event
// system's source of pointer hits; this one is the world's physics.)
class IRaycaster {
public:
    virtual ~IRaycaster() = default;

    virtual RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) const = 0;
    // Where a 3D ray (a camera's ray through a screen point) meets 2D colliders.
    virtual RaycastHit2D GetRayIntersection(const Ray& ray, float distance, int32_t layerMask) const = 0;
};

}  // namespace tindrel::ui::physics
