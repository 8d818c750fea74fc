/*
 * Runs the standard raycast, then strips the hits that the allow-list does not name.
 */
#include "ui/framework/windows/CustomGraphicRaycaster.h"

#include <algorithm>

#include "platform/ui/scene/Node.h"

namespace tindrel {

void CustomGraphicRaycaster::Raycast(const ui::PointerEventData& eventData, std::vector<ui::RaycastResult>& results) {
    ui::GraphicRaycaster::Raycast(eventData, results);
    // An empty list means no filtering, not a full block. With 5 and 9 listed, hits on 5 and 7
    // leave only 5.
    if (_filter.empty()) return;
    std::erase_if(results, [this](const ui::RaycastResult& hit) {
        return !hit.Target || std::find(_filter.begin(), _filter.end(), hit.Target->InstanceId()) == _filter.end();
    });
}

void CustomGraphicRaycaster::SetFilter(const std::vector<int>& ids) { _filter.insert(_filter.end(), ids.begin(), ids.end()); }

void CustomGraphicRaycaster::DropFilter() { _filter.clear(); }

}  // namespace tindrel
