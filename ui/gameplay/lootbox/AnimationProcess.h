#pragma once

#include <memory>

#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace tindrel {

// What the run does once a step has completed: Open waits for a tap, Close goes on by itself.
enum class EAnimationState { Open = 0, Close = 1 };

// One step of the lootbox opening's run.
class IAnimationProcess {
public:
    virtual ~IAnimationProcess() = default;
    virtual EAnimationState State() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsSkipping() const = 0;
    virtual bool IsClosed() const = 0;
    virtual bool IsCompleted() const = 0;
    // Fires once per completion.
    virtual const rx::IObservable<rx::Unit>& OnComplete() const = 0;
    virtual void Play() = 0;
    virtual void Skip() = 0;
    virtual void Close() = 0;
};

// The flags every step keeps, and its completion.
class AAnimationProcess : public IAnimationProcess, public std::enable_shared_from_this<AAnimationProcess> {
public:
    explicit AAnimationProcess(EAnimationState state) : _state(state) {}

    EAnimationState State() const override { return _state; }
    bool IsPlaying() const override { return _isPlaying; }
    bool IsSkipping() const override { return _isSkipping; }
    bool IsClosed() const override { return _isClosed; }
    bool IsCompleted() const override { return _isCompleted; }
    const rx::IObservable<rx::Unit>& OnComplete() const override { return _onComplete; }

    void Close() override { _isClosed = true; }
    void Play() override { _isPlaying = true; }
    void Skip() override { _isSkipping = true; }

protected:
    // Playing and skipping end, the step has completed, and the run hears of it.
    void Complete() {
        _isPlaying = false;
        _isSkipping = false;
        _isCompleted = true;
        _onComplete.OnNext();
    }

private:
    EAnimationState _state;
    bool _isPlaying = false;
    bool _isSkipping = false;
    bool _isClosed = false;
    bool _isCompleted = false;
    rx::Subject<rx::Unit> _onComplete;
};

}  // namespace tindrel
