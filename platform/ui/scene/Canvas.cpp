/*
 * Fits the canvas's root rect to the screen and converts points between screen and world. With a
 * camera, one canvas unit covers one pixel of its view; without one, world units are pixels.
 */
#include "platform/ui/scene/Canvas.h"

#include "platform/ui/scene/Node.h"

namespace tindrel::ui {

void Canvas::SetScreenSize(Vector2 pixels) {
    _screenSize = pixels;
    Refit();
}

void Canvas::Refit() {
    RectTransform& transform = GetNode().Transform();
    transform.AnchorMin = transform.AnchorMax = transform.Pivot = {0.5f, 0.5f};
    transform.SizeDelta = _screenSize;
    transform.Rotation = 0.0f;
    if (UsesCamera()) {
        // Scale and position are copied from the camera, so its later moves or zooms show only
        // after another Refit.
        const float perPixel = WorldCamera->WorldUnitsPerPixel();
        transform.LocalScale = {perPixel, perPixel, perPixel};
        transform.AnchoredPosition = WorldCamera->Position.XY();
        transform.PositionZ = 0.0f;
    } else {
        transform.LocalScale = {1.0f, 1.0f, 1.0f};
        // With the pivot in the middle, this puts the lower-left corner at 0, 0, matching the
        // unchanged pixels of ScreenToWorldPoint.
        transform.AnchoredPosition = _screenSize * 0.5f;
        transform.PositionZ = 0.0f;
    }
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    if (UsesCamera()) {
        Vector3 world = WorldCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        // The camera returns a point at its own depth; the canvas lies at z 0.
        world.z = 0.0f;
        return world;
    }
    return {screen.x, screen.y, 0.0f};
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    if (UsesCamera()) return WorldCamera->WorldToScreenPoint(world).XY();
    return world.XY();
}

}  // namespace tindrel::ui
