#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/rx/IObservable.h"
#include "platform/rx/Subject.h"
#include "startup/loading/IProcessor.h"

namespace tindrel {

// Why a step gave up, for the notice that offers a retry or the way back.
// Retryable is false for a step that cannot run a second time: only the way
// back to the menu mends it.
struct LoadingFailure {
    std::string ProcessClassName;
    std::string Reason;
    bool Retryable = true;
};

// Runs its steps one after another, each starting when the previous one reports
// completion. When the list starts, the steps whose requests need no earlier
// step's answer send them, so they travel together; each still ends in its turn. A step that reports a failure, or whose Do throws, stops the list
// on that step. Make it with std::make_shared: completions reach it through a
// weak handle, so a step finishing after the processor is dropped does nothing.
class LoadingProcessor final : public ILoadingProcessor, public std::enable_shared_from_this<LoadingProcessor> {
public:
    enum class State { Built, Running, Failed, Drained };

    IProcessor& AddProcess(std::shared_ptr<IProcess> process) override;
    void DoProcess() override;

    // The mean over the progressable steps: a completed step counts as full,
    // the others with their own value, so the bar is full once all have run.
    float Progress() const override;
    std::optional<std::string> CurrentProcessName() const override;
    std::string CurrentProcessClassName() const override;

    State CurrentState() const { return _state; }
    // How many times a step was started (a retry counts again): a reader that
    // polls every frame asks for the name only when this has moved.
    std::size_t StartedSteps() const { return _started; }
    // A step has started and the list has neither drained nor stopped on a failure.
    bool IsRunning() const { return _state == State::Running; }
    // Raised once when a step gives up; the processor stays on that step until RetryFailed.
    const rx::IObservable<LoadingFailure>& Failed() const { return _failed; }
    // Runs the failed step's Do again; false (nothing happens) when no step has
    // failed or the failed step cannot run a second time.
    bool RetryFailed();

private:
    // Sends the requests of the steps that need no earlier step's answer.
    void RequestAhead();
    void RequestAhead(const std::shared_ptr<IProcess>& process);
    void Start(const char* what);
    void OnComplete(std::size_t run);
    void OnFailure(std::size_t run, const std::string& reason);

    std::deque<std::shared_ptr<IProcess>> _processes;
    std::vector<std::shared_ptr<IProgressable>> _progressables;
    // The progressable steps that have completed: each counts as full.
    std::unordered_set<const IProgressable*> _completed;
    std::shared_ptr<IProcess> _process;
    // Counts started steps, so a completion belongs to exactly one of them.
    std::size_t _started = 0;
    bool _currentCompleted = false;
    State _state = State::Built;
    rx::Subject<LoadingFailure> _failed;
};

}  // namespace tindrel
