/*
 * Polls the first touch each tick and replays the single burst view where a new touch lands.
 * Without a touch, or without a living node, a tick does nothing.
 */
#include "ui/framework/effects/FxTouch.h"

#include "platform/core/Throw.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/effects/TouchFxView.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

FxTouch::FxTouch(std::shared_ptr<UiStage> stage, std::shared_ptr<TouchFxView> touchFxView)
    : _stage(std::move(stage)), _events(_stage ? &_stage->Events() : nullptr), _touchFxView(std::move(touchFxView)) {
    if (!_stage) core::ThrowArgumentNullException("stage");
    if (!_touchFxView) core::ThrowArgumentNullException("touchFxView");
}

// The event system is not owned and must outlive this object; _stage stays empty.
FxTouch::FxTouch(ui::EventSystem& events, std::shared_ptr<TouchFxView> touchFxView)
    : _events(&events), _touchFxView(std::move(touchFxView)) {
    if (!_touchFxView) core::ThrowArgumentNullException("touchFxView");
}

void FxTouch::Tick() {
    const auto& touches = _events->Touches();
    if (touches.empty()) return;
    const ui::Touch& touch = touches.front();
    // Later phases are passed over, so a held or dragged finger neither restarts the burst nor
    // pulls it along.
    if (touch.Phase != ui::TouchPhase::Began) return;
    // The shared pointer keeps the view alive, but its node may already be destroyed.
    if (_touchFxView->Node().IsDestroyed()) return;
    // Screen pixels are the overlay canvases' world units.
    _touchFxView->Node().SetWorldPosition({touch.Position.x, touch.Position.y, 0.0f});
    _touchFxView->Play();
}

}  // namespace tindrel
