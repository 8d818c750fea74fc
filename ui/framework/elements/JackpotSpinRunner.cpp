/*
 * Drives a list of wheels from the fixed tick: FixedTick supplies the step length, and Step prunes
 * dead entries before it starts and moves the active ones.
 */
#include "ui/framework/elements/JackpotSpinRunner.h"

#include <utility>

#include "platform/core/Throw.h"
#include "platform/engine/ITime.h"
#include "ui/framework/elements/JackpotSpinElement.h"

namespace tindrel {

JackpotSpinRunner::JackpotSpinRunner(std::shared_ptr<engine::ITime> time) : _time(std::move(time)) {
    if (!_time) core::ThrowArgumentNullException("time");
}

void JackpotSpinRunner::Add(JackpotSpinElement& element) {
    _elements.push_back(std::static_pointer_cast<JackpotSpinElement>(element.shared_from_this()));
}

void JackpotSpinRunner::FixedTick() { Step(_time->FixedDeltaTime()); }

void JackpotSpinRunner::Step(float deltaSeconds) {
    // Pruning happens just here, so Count can still include wheels that died since the last step.
    std::erase_if(_elements, [](const std::weak_ptr<JackpotSpinElement>& weak) { return weak.expired(); });
    for (const auto& weak : _elements) {
        // The locked pointer keeps the wheel alive through its own Start and FixedUpdate.
        const auto element = weak.lock();
        if (!element || !element->IsActiveAndEnabled()) continue;
        if (!element->IsStarted()) element->Start();
        element->FixedUpdate(deltaSeconds);
    }
}

}  // namespace tindrel
