#pragma once

#include <functional>
#include <memory>

#include "platform/rx/Disposable.h"

namespace tindrel {

class IAnimationProcess;

// The lootbox opening's run of steps, first in first out.
class IAnimationSequence {
public:
    virtual ~IAnimationSequence() = default;
    virtual void AddAnimation(std::shared_ptr<IAnimationProcess> process) = 0;
    // Subscribes the callback to the end of the run, then plays the next step;
    // disposing the subscription detaches the callback.
    [[nodiscard]] virtual rx::Disposable PlayAnimations(std::function<void()> onComplete) = 0;
    // The player's tap.
    virtual void SkipStep() = 0;
};

}  // namespace tindrel
