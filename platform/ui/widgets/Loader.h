#pragma once

#include <memory>

#include "platform/rx/Disposable.h"
#include "platform/ui/scene/Component.h"

namespace tindrel::rx {
class Scheduler;
}

namespace tindrel::ui {

// The waiting spinner: turns its node by a fixed step every frame while the
// node is active, so the speed follows the frame rate.
class Loader final : public Component {
public:
    static constexpr float StepDegrees = -5.0f;

    // Turns from the next frame on, until the loader is gone.
    explicit Loader(rx::Scheduler& scheduler);

    // One frame's turn; the frame loop calls it.
    void Step();

private:
    rx::Disposable _frames;
};

}  // namespace tindrel::ui
