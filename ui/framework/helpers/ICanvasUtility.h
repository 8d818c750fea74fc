#pragma once

#include "platform/ui/scene/Vector3.h"

namespace tindrel {

class ICanvasUtility {
public:
    virtual ~ICanvasUtility() = default;
    // A world point in the main UI canvas's own space.
    virtual ui::Vector3 WorldToCanvasPoint(ui::Vector3 point) const = 0;
};

}  // namespace tindrel
