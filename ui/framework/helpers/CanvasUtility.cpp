/*
 * Looks up the canvas node once, at construction, and converts world points into its space.
 */
#include "ui/framework/helpers/CanvasUtility.h"

#include "platform/ui/scene/Node.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/windows/ECanvasId.h"

namespace tindrel {

CanvasUtility::CanvasUtility(std::shared_ptr<SceneCanvases> canvases)
    : _canvas(canvases->CanvasHandle(static_cast<int>(ECanvasId::Ui))) {}

ui::Vector3 CanvasUtility::WorldToCanvasPoint(ui::Vector3 point) const {
    const ui::Vector2 local = _canvas->WorldToLocal(point.XY());
    // Canvas scale and rotation don't touch z: a point at 5 over a canvas at 2 gives 3.
    return {local.x, local.y, point.z - _canvas->WorldPosition().z};
}

}  // namespace tindrel
