#pragma once

#include <vector>

#include "platform/ui/events/RaycastResult.h"

namespace tindrel::ui {

class PointerEventData;

// A source of pointer hits. The event system asks its raycasters in turn,
// highest sorting order first, each appending to one shared list; a raycaster
// may also remove hits that earlier ones appended (an allow-list filter).
class IRaycaster {
public:
    virtual ~IRaycaster() = default;

    virtual int SortingOrder() const = 0;
    // Whether it takes part now (its canvas is live and active).
    virtual bool IsActive() const = 0;
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
};

}  // namespace tindrel::ui
