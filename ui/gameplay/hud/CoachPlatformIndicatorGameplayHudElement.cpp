/*
 * Gives two HUD markers a way to find their place on screen. Initialize hands each marker in the
 * view a function that takes a world position from the coach platform and converts it with the
 * game camera. Nothing is computed at that moment, and the element keeps no state of its own
 * afterwards.
 */
#include "ui/gameplay/hud/CoachPlatformIndicatorGameplayHudElement.h"

#include <array>
#include <utility>

#include "platform/core/Throw.h"
#include "platform/ui/camera/ICamera.h"
#include "ui/framework/hud/GameplayHudView.h"
#include "ui/framework/hud/ICoachPlatformView.h"

namespace tindrel {

namespace {

std::array<float, 3> ToArray(ui::Vector3 point) { return {point.x, point.y, point.z}; }

}  // namespace

CoachPlatformIndicatorGameplayHudElement::CoachPlatformIndicatorGameplayHudElement(
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<GameplayHudView> view,
    std::shared_ptr<ICoachPlatformView> coachPlatform, std::shared_ptr<ui::IGameCamera> camera)
    : _signalBus(std::move(signalBus)),
      _view(std::move(view)),
      _coachPlatform(std::move(coachPlatform)),
      _camera(std::move(camera)) {
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
    if (!_view) core::ThrowArgumentNullException("view");
    if (!_coachPlatform) core::ThrowArgumentNullException("coachPlatform");
    if (!_camera) core::ThrowArgumentNullException("camera");
}

void CoachPlatformIndicatorGameplayHudElement::Initialize() {
    // The lambda holds its own shared pointers instead of this, so it stays valid after the
    // element is gone and keeps the platform and camera alive. The conversion is inside it, so
    // camera movement counts as well as platform movement.
    _view->CoachActivationButton.Initialize(_signalBus, [platform = _coachPlatform, camera = _camera] {
        return ToArray(camera->WorldToScreenPoint(platform->GetActiveButtonPosition()));
    });
    // Same scheme, with the position of the platform itself instead of its active button.
    _view->CoachPlatform.Initialize(_signalBus, [platform = _coachPlatform, camera = _camera] {
        return ToArray(camera->WorldToScreenPoint(platform->GetCoachPlatformPosition()));
    });
}

}  // namespace tindrel
