#pragma once

#include <memory>

#include "platform/ui/camera/ICamera.h"
#include "platform/ui/scene/Component.h"

namespace tindrel::ui {

// A camera object of the scene: a component whose node stands for the camera,
// forwarding every conversion to the camera it was given.
class ACameraView : public Component, public virtual ICamera {
public:
    std::shared_ptr<ui::Camera> Camera() const override { return _camera; }
    Ray ScreenPointToRay(Vector2 screen) const override { return _camera->ScreenPointToRay(screen); }
    Vector3 WorldToScreenPoint(Vector3 world) const override { return _camera->WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const override { return _camera->ScreenToWorldPoint(screen); }

protected:
    // A view without a camera is refused.
    explicit ACameraView(std::shared_ptr<ui::Camera> camera);

private:
    std::shared_ptr<ui::Camera> _camera;
};

class GameCameraView final : public ACameraView, public IGameCamera {
public:
    explicit GameCameraView(std::shared_ptr<ui::Camera> camera) : ACameraView(std::move(camera)) {}
};

class UiCameraView final : public ACameraView, public IUiCamera {
public:
    explicit UiCameraView(std::shared_ptr<ui::Camera> camera) : ACameraView(std::move(camera)) {}
};

}  // namespace tindrel::ui
