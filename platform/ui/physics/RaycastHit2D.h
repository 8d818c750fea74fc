#pragma once

#include <memory>

#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {
class Node;
}

namespace tindrel::ui::physics {

class Collider2D;

// What a 2D ray cast hit; an empty hit (no collider) when it hit nothing. The
// node is held, so the collider stays valid while the hit is handled.
struct RaycastHit2D {
    std::shared_ptr<ui::Node> Target;
    Collider2D* Collider = nullptr;
    // Where the ray met the collider, in world units.
    Vector2 Point;
    // The outward normal of the side the ray entered by; a ray that starts
    // inside its collider has the reverse of its direction; a 3D ray meeting
    // a collider's plane has none (zero).
    Vector2 Normal;
    // Along the ray from its origin, in world units.
    float Distance = 0.0f;

    explicit operator bool() const { return Collider != nullptr; }
};

}  // namespace tindrel::ui::physics
