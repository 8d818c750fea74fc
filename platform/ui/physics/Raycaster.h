/*
 * Puts Physics2D behind the IRaycaster interface, passing arguments and results through unchanged,
 * so its limits and tie rule hold here too.
 */
#pragma once

#include <memory>

#include "platform/ui/physics/IRaycaster.h"
#include "platform/ui/physics/Physics2D.h"

namespace tindrel::ui::physics {

// The ray casts of a scene's physics.
class Raycaster final : public IRaycaster {
public:
    // A null scene makes the Physics2D constructor throw, so no Raycaster exists without a scene.
    explicit Raycaster(std::shared_ptr<const UiScene> scene) : _physics(std::move(scene)) {}

    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) const override {
        return _physics.Raycast(origin, direction, distance, layerMask);
    }
    RaycastHit2D GetRayIntersection(const Ray& ray, float distance, int32_t layerMask) const override {
        return _physics.GetRayIntersection(ray, distance, layerMask);
    }

private:
    Physics2D _physics;
};

}  // namespace tindrel::ui::physics
