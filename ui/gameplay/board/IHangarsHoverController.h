#pragma once

#include <memory>

namespace tindrel {

class HangarView;

// Lights the hangar under a dragged unit; told of every hangar view the board adds.
class IHangarsHoverController {
public:
    virtual ~IHangarsHoverController() = default;
    virtual void OnHangarAdded(const std::shared_ptr<HangarView>& view) = 0;
};

}  // namespace tindrel
