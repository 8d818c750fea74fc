#pragma once

#include <memory>
#include <vector>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel::engine {
class ITime;
}

namespace tindrel {

class AScoreCounter;

// Moves the scene's counting numbers on every fixed step of the frame, each
// while its node is active and the component enabled. It holds them weakly: a
// counter goes with its node.
class ScoreCounterRunner final : public di::IFixedTickable {
public:
    using Deps = di::Inject<engine::ITime>;

    explicit ScoreCounterRunner(std::shared_ptr<engine::ITime> time);

    void Add(AScoreCounter& counter);
    void FixedTick() override;
    size_t Count() const { return _counters.size(); }

private:
    std::shared_ptr<engine::ITime> _time;
    std::vector<std::weak_ptr<AScoreCounter>> _counters;
};

}  // namespace tindrel
