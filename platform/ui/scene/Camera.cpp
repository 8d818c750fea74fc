/*
 * Converts between screen pixels and world units for an orthographic view, with WorldUnitsPerPixel
 * as the one scale for both axes. Distance from the camera does not change the size of things.
 */
#include "platform/ui/scene/Camera.h"

namespace tindrel::ui {

float Camera::Aspect() const { return PixelSize.y > 0.0f ? PixelSize.x / PixelSize.y : 1.0f; }

float Camera::WorldUnitsPerPixel() const { return PixelSize.y > 0.0f ? 2.0f * OrthographicSize / PixelSize.y : 0.0f; }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const float perPixel = WorldUnitsPerPixel();
    // Without a positive scale there is nothing to divide by, so every point lands on the
    // viewport's centre.
    if (perPixel <= 0.0f) return {PixelSize.x * 0.5f, PixelSize.y * 0.5f, world.z - Position.z};
    return {(world.x - Position.x) / perPixel + PixelSize.x * 0.5f, (world.y - Position.y) / perPixel + PixelSize.y * 0.5f,
            world.z - Position.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float perPixel = WorldUnitsPerPixel();
    return {Position.x + (screen.x - PixelSize.x * 0.5f) * perPixel, Position.y + (screen.y - PixelSize.y * 0.5f) * perPixel,
            Position.z + screen.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // Rays start in the camera's own plane and run parallel, differing only in origin.
    return {ScreenToWorldPoint({screen.x, screen.y, 0.0f}), {0.0f, 0.0f, 1.0f}};
}

}  // namespace tindrel::ui
