#pragma once

#include <vector>

#include "platform/ui/input/GraphicRaycaster.h"
#include "ui/framework/windows/IUiFilter.h"

namespace tindrel {

// The main UI canvas's raycaster: the standard one with an allow-list. While
// the list holds ids, every hit whose node's instance id is not listed is
// removed, the hits of raycasters that ran before it included. The match is
// by exact node: a child graphic of a listed element (a button's text or
// icon) is dropped unless its own id is listed; the id -1, which no node has,
// blocks every tap.
class CustomGraphicRaycaster final : public ui::GraphicRaycaster, public IUiFilter {
public:
    void Raycast(const ui::PointerEventData& eventData, std::vector<ui::RaycastResult>& results) override;

    void SetFilter(const std::vector<int>& ids) override;
    void DropFilter() override;

private:
    std::vector<int> _filter;
};

}  // namespace tindrel
