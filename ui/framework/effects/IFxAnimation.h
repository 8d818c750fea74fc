#pragma once

#include <memory>

#include "platform/ui/scene/Vector3.h"

namespace tindrel::ui {
class Node;
class Sequence;
}  // namespace tindrel::ui

namespace tindrel {

class IFxPoolBase;

// Flies pooled effect views from a start to an end point (world positions):
// `count` views spawned under `parent`, each moving on its own path and going
// back to its pool when its move completes. The returned sequence runs the
// moves side by side; a caller may append to it (a callback when all landed).
class IFxAnimation {
public:
    virtual ~IFxAnimation() = default;
    virtual std::shared_ptr<ui::Sequence> DOMoveWithWave(IFxPoolBase& pool, ui::Vector3 start, ui::Vector3 end,
                                                         ui::Node& parent, int count, float waveStrength,
                                                         float startDispersion) = 0;
    virtual std::shared_ptr<ui::Sequence> DOMove(IFxPoolBase& pool, ui::Vector3 start, ui::Vector3 end,
                                                 ui::Node& parent, int count) = 0;
};

}  // namespace tindrel
