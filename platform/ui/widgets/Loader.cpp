#include "platform/ui/widgets/Loader.h"

#include <cmath>

#include "platform/rx/Scheduler.h"
#include "platform/ui/scene/Node.h"

namespace tindrel::ui {

Loader::Loader(rx::Scheduler& scheduler) : _frames(scheduler.IntervalFrame(1, [this]() { Step(); })) {}

void Loader::Step() {
    if (!IsActiveAndEnabled()) return;
    float& rotation = GetNode().Transform().Rotation;
    // Kept within a turn, so a spinner that runs for hours keeps its precision.
    rotation = std::fmod(rotation + StepDegrees, 360.0f);
}

}  // namespace tindrel::ui
