/*
 * Passes a tap from the view through the game camera and the raycaster to the button component of
 * the object that was hit.
 */
#include "ui/gameplay/scene/WorldSpaceUiController.h"

#include <utility>

#include "platform/ui/camera/ICamera.h"
#include "platform/ui/physics/IRaycaster.h"
#include "platform/ui/physics/Physics2D.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/scene/LayerMasks.h"
#include "ui/gameplay/track/SceneComponents.h"

namespace tindrel {

WorldSpaceUiController::WorldSpaceUiController(std::shared_ptr<WorldSpaceUiView> view,
                                               std::shared_ptr<ui::IGameCamera> gameCamera,
                                               std::shared_ptr<ui::physics::IRaycaster> raycaster)
    : UiController(std::move(view)), _gameCamera(std::move(gameCamera)), _raycaster(std::move(raycaster)) {}

// The callback captures this controller, so the subscription is kept and ended in Dispose.
void WorldSpaceUiController::Initialize() {
    _subscription = View->Subscribe([this](const ui::Vector2& position) { OnClick(position); });
}

void WorldSpaceUiController::Dispose() { _subscription.Dispose(); }

void WorldSpaceUiController::OnClick(ui::Vector2 screenPosition) {
    const ui::Ray ray = _gameCamera->ScreenPointToRay(screenPosition);
    // The distance is unlimited and the mask alone narrows the search, so a button on another
    // layer is not found.
    const auto hit =
        _raycaster->GetRayIntersection(ray, ui::physics::Physics2D::Infinity, LayerMasks::WorldSpaceUiMask.Value());
    if (!hit) return;
    // An object on the layer need not be a button; without the component the tap has no effect.
    if (auto* button = hit.Target->GetComponent<ButtonBehaviour>()) button->Invoke();
}

}  // namespace tindrel
