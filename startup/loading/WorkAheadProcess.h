#pragma once

#include <functional>

#include "startup/loading/Process.h"

namespace tindrel {

// A step whose work may begin ahead of its turn (a load, a sequence of
// requests); the step ends in its turn, at once when the work has ended by then.
class WorkAheadProcess : public Process, public IProgressable, public IRequestAheadProcess {
public:
    void RequestAhead() final;
    void Do(std::function<void()> onComplete) final;
    bool RequestsBesideThePrevious() const final { return _besideThePrevious; }

    float Progress() const final { return _progress; }

protected:
    // besideThePrevious: the work needs what the steps before the previous one
    // made, so it may begin only once the previous step has started.
    WorkAheadProcess(float startProgress, float answerProgress, bool besideThePrevious)
        : _startProgress(startProgress), _answerProgress(answerProgress), _besideThePrevious(besideThePrevious) {}

    // Starts the work; onDone runs once when it has ended, whatever it found.
    virtual void Work(std::function<void()> onDone) = 0;

private:
    void Begin();
    void End();

    float _startProgress;
    float _answerProgress;
    bool _besideThePrevious;
    float _progress = 0.0f;
    bool _begun = false;
    bool _done = false;
    bool _inTurn = false;
    std::function<void()> _onComplete;
};

}  // namespace tindrel
