#include "ui/gameplay/lootbox/AnimationSequence.h"

#include <utility>

#include "platform/core/Throw.h"
#include "ui/gameplay/lootbox/AnimationProcess.h"

namespace tindrel {

void AnimationSequence::AddAnimation(std::shared_ptr<IAnimationProcess> process) {
    if (!process) core::ThrowArgumentNullException("process");
    if (_finished) {
        // The last run's steps may still be on the stack (a run queued from the
        // end of the last one): they are kept until the run after.
        _retired.swap(_steps);
        _steps.clear();
        _next = 0;
        _current = nullptr;
        _finished = false;
    }
    _steps.push_back(std::move(process));
}

rx::Disposable AnimationSequence::PlayAnimations(std::function<void()> onComplete) {
    rx::Disposable subscription = _completed.Subscribe(std::move(onComplete));
    PlayNext();
    return subscription;
}

void AnimationSequence::SkipStep() {
    if (_current == nullptr) return;
    if (_current->IsCompleted()) {
        if (_current->State() == EAnimationState::Open) PlayNext();
        return;
    }
    if (_current->IsPlaying() && !_current->IsSkipping()) _current->Skip();
}

void AnimationSequence::PlayNext() {
    if (_current != nullptr) _current->Close();
    if (_next == _steps.size()) {
        _stepSubscription.Dispose();
        // A tap after the end finds no step to move on.
        _current = nullptr;
        _finished = true;
        _completed.OnNext();
        return;
    }
    if (_current != nullptr && !_current->IsCompleted()) return;
    IAnimationProcess& step = *_steps[_next++];
    _current = &step;
    _stepSubscription = step.OnComplete().Subscribe([this, &step] { OnStepCompleted(step); });
    step.Play();
}

void AnimationSequence::OnStepCompleted(IAnimationProcess& step) {
    if (&step != _current) return;
    if (step.State() == EAnimationState::Close) PlayNext();
}

}  // namespace tindrel
