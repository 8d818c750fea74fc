#pragma once

#include <memory>
#include <vector>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel::engine {
class ITime;
}

namespace tindrel {

class JackpotSpinElement;

// Starts each jackpot digit wheel on the first fixed step its node is active
// in, then moves it on every fixed step while it is. It holds them weakly: a
// wheel goes with its node.
class JackpotSpinRunner final : public di::IFixedTickable {
public:
    using Deps = di::Inject<engine::ITime>;

    explicit JackpotSpinRunner(std::shared_ptr<engine::ITime> time);

    void Add(JackpotSpinElement& element);
    void FixedTick() override;
    // One fixed step of that length, for tests and tools.
    void Step(float deltaSeconds);
    size_t Count() const { return _elements.size(); }

private:
    std::shared_ptr<engine::ITime> _time;
    std::vector<std::weak_ptr<JackpotSpinElement>> _elements;
};

}  // namespace tindrel
