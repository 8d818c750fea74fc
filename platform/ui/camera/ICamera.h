#pragma once

#include <memory>

#include "platform/ui/scene/Camera.h"
#include "platform/ui/scene/Vector2.h"
#include "platform/ui/scene/Vector3.h"

namespace tindrel::ui {

// A camera of the scene, as the game reads it: the camera itself (a canvas
// takes it as its world camera) and its conversions between screen pixels
// (y upwards) and world points.
class ICamera {
public:
    virtual ~ICamera() = default;

    virtual std::shared_ptr<ui::Camera> Camera() const = 0;
    virtual Ray ScreenPointToRay(Vector2 screen) const = 0;
    virtual Vector3 WorldToScreenPoint(Vector3 world) const = 0;
    virtual Vector3 ScreenToWorldPoint(Vector3 screen) const = 0;
};

// The camera that looks at the game world (the track, the world-space buttons).
class IGameCamera : public virtual ICamera {};

// The camera the UI canvas that converts screen and world points is laid over.
class IUiCamera : public virtual ICamera {};

}  // namespace tindrel::ui
