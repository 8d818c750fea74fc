#pragma once

#include <memory>
#include <utility>

#include "platform/core/Throw.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/anim/Animator.h"
#include "ui/gameplay/lootbox/AnimationProcess.h"
#include "ui/gameplay/lootbox/LootboxAnimationStates.h"

namespace tindrel {

// A step that ends when the animator leaves the state TState marks. A tap
// plays it four times as fast; the animator is back at its own speed when the
// step ends, so a skip never carries over into the next step.
template <class TState>
class ACompletableAnimationProcessor : public AAnimationProcess {
public:
    static constexpr float SkipSpeed = 4.0f;

    ACompletableAnimationProcessor(EAnimationState state, std::shared_ptr<ui::Animator> animator)
        : AAnimationProcess(state), _animator(std::move(animator)) {
        if (!_animator) core::ThrowArgumentNullException("animator");
    }

    void Play() override {
        AAnimationProcess::Play();
        _subscription = ACompleteListenerMachineBehaviour<TState>::Subscribe(*_animator, [this] { OnStateCompleted(); });
    }

    void Skip() override {
        AAnimationProcess::Skip();
        _animator->SetSpeed(SkipSpeed);
    }

protected:
    virtual void OnCompleted() {}
    ui::Animator& Animator() const { return *_animator; }

private:
    void OnStateCompleted() {
        _animator->SetSpeed(1.0f);
        _subscription.Dispose();
        OnCompleted();
        Complete();
    }

    std::shared_ptr<ui::Animator> _animator;
    rx::Disposable _subscription;
};

}  // namespace tindrel
