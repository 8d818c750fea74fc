#pragma once

#include <vector>

#include "platform/ui/events/IRaycaster.h"
#include "platform/ui/scene/Component.h"
#include "platform/ui/scene/Placement.h"
#include "platform/ui/scene/Vector3.h"

namespace tindrel::ui {

class Canvas;
class Node;

// The pointer hits of one canvas: every enabled raycast-target graphic of the
// canvas's active subtree under the pointer, with canvas groups that block no
// raycasts and clipping parents (masks, scroll viewports) taken into account,
// appended in drawing order with their depth. Sits on the canvas node.
// Raycast is the hook for filters: a subclass runs this one and then edits
// the shared list (an allow-list removes what it does not allow, including
// what earlier raycasters appended).
class GraphicRaycaster : public Component, public IRaycaster {
public:
    int SortingOrder() const override;
    bool IsActive() const override;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

private:
    void Walk(const Node& node, const Placement& placement, Vector3 world, const PointerEventData& eventData,
              std::vector<RaycastResult>& results, int& depth) const;

    const Canvas* OwnCanvas() const;
};

}  // namespace tindrel::ui
