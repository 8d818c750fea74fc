/*
 * Reads id and position from the owning node on each call, so a moved node reports its new place.
 */
#include "ui/framework/windows/UiElementView.h"

#include "platform/ui/scene/Node.h"

namespace tindrel {

int UiElementView::Id() const { return GetNode().InstanceId(); }

std::array<float, 3> UiElementView::Position() const {
    const ui::Vector3 position = GetNode().WorldPosition();
    return {position.x, position.y, position.z};
}

}  // namespace tindrel
