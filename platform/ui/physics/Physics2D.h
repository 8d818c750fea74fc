#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "platform/ui/physics/RaycastHit2D.h"
#include "platform/ui/scene/Camera.h"
#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {
class UiScene;
}

namespace tindrel::ui::physics {

// 2D ray casts against the colliders of a scene's active roots. Of colliders
// hit at the same distance, the one met last in a walk of the roots in order
// (a node before its children) wins: the one drawn over the others.
class Physics2D {
public:
    static constexpr int32_t AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    explicit Physics2D(std::shared_ptr<const UiScene> scene);

    // The nearest collider on the segment from `origin` along `direction` of
    // `distance` world units (infinite: the whole ray). A zero direction, or a
    // negative or not-a-number distance, hits nothing; a ray that starts inside
    // a collider hits it at distance 0.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) const;
    // The nearest collider whose plane (its node's world z) a 3D ray meets
    // inside the collider's box, at most `distance` along the ray. A ray
    // parallel to the plane meets none.
    RaycastHit2D GetRayIntersection(const Ray& ray, float distance, int32_t layerMask) const;

private:
    template <class Visit>
    void ForEachCollider(Visit visit) const;

    std::shared_ptr<const UiScene> _scene;
};

}  // namespace tindrel::ui::physics
