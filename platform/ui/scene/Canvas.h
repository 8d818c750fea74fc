#pragma once

#include <memory>

#include "platform/ui/scene/Camera.h"
#include "platform/ui/scene/Component.h"
#include "platform/ui/scene/Vector2.h"
#include "platform/ui/scene/Vector3.h"

namespace tindrel::ui {

enum class CanvasRenderMode {
    // Drawn over everything in screen pixels: the screen UI.
    ScreenSpaceOverlay = 0,
    // Laid over a camera's view in that camera's world units, so that screen
    // and world points convert through the camera.
    ScreenSpaceCamera = 1,
};

// The root of a drawn UI tree. Canvases are drawn in ascending SortingOrder
// (higher ones on top, so they take pointer hits first); the canvas node is
// fitted to the screen so that its rect covers it. A camera canvas without a
// camera behaves as an overlay one.
class Canvas final : public Component {
public:
    CanvasRenderMode RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int SortingOrder = 0;
    std::shared_ptr<Camera> WorldCamera;

    // Fits the canvas node to a screen of that many pixels and keeps the size
    // for later fits (Refit after the camera moves).
    void SetScreenSize(Vector2 pixels);
    void Refit();
    Vector2 ScreenSize() const { return _screenSize; }

    bool UsesCamera() const { return RenderMode == CanvasRenderMode::ScreenSpaceCamera && WorldCamera != nullptr; }
    // A screen pixel as a world point on the canvas plane, and back.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;

private:
    Vector2 _screenSize{0.0f, 0.0f};
};

}  // namespace tindrel::ui
