#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "ui/gameplay/lootbox/IAnimationSequence.h"

namespace tindrel {

// Plays one step at a time. A Close step that completes is followed by the
// next at once; an Open step waits for a tap. A tap while a step plays speeds
// it up, once. Finished steps are kept until the next run is queued, since a
// step's completion is what moves the run on.
class AnimationSequence final : public IAnimationSequence {
public:
    void AddAnimation(std::shared_ptr<IAnimationProcess> process) override;
    rx::Disposable PlayAnimations(std::function<void()> onComplete) override;
    void SkipStep() override;

    // Steps queued and not started yet.
    std::size_t Pending() const { return _steps.size() - _next; }
    const IAnimationProcess* Current() const { return _current; }

private:
    void PlayNext();
    void OnStepCompleted(IAnimationProcess& step);

    std::vector<std::shared_ptr<IAnimationProcess>> _steps;
    std::vector<std::shared_ptr<IAnimationProcess>> _retired;
    std::size_t _next = 0;
    IAnimationProcess* _current = nullptr;
    bool _finished = false;
    rx::Disposable _stepSubscription;
    rx::Subject<rx::Unit> _completed;
};

}  // namespace tindrel
