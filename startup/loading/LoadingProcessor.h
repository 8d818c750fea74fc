#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/IObservable.h"
#include "platform/rx/Subject.h"
#include "startup/loading/IProcessor.h"

namespace tindrel {

// Why a step gave up, for the notice that offers a retry or the way back.
struct LoadingFailure {
    std::string ProcessClassName;
    std::string Reason;
};

// Runs its steps one after another, each starting when the previous one reports
// completion. Make it with std::make_shared: completions reach it through a weak
// handle, so a step finishing after the processor is dropped does nothing.
class LoadingProcessor final : public ILoadingProcessor, public std::enable_shared_from_this<LoadingProcessor> {
public:
    enum class State { Built, Running, Failed, Drained };

    IProcessor& AddProcess(std::shared_ptr<IProcess> process) override;
    void DoProcess() override;

    float Progress() const override;
    std::optional<std::string> CurrentProcessName() const override;
    std::string CurrentProcessClassName() const override;

    State CurrentState() const { return _state; }
    // A step has started and the list has neither drained nor stopped on a failure.
    bool IsRunning() const { return _state == State::Running; }
    // Raised when a step gives up; the processor stays on that step until RetryFailed.
    const rx::IObservable<LoadingFailure>& Failed() const { return _failed; }
    // Starts the failed step's work again; false (nothing happens) when no step has failed.
    bool RetryFailed();

private:
    void OnComplete(std::size_t run);
    void OnFailure(std::size_t run, const std::string& reason);

    std::deque<std::shared_ptr<IProcess>> _processes;
    std::vector<std::shared_ptr<IProgressable>> _progressables;
    std::shared_ptr<IProcess> _process;
    // Counts started steps, so a completion belongs to exactly one of them.
    std::size_t _started = 0;
    bool _currentCompleted = false;
    State _state = State::Built;
    rx::Subject<LoadingFailure> _failed;
};

}  // namespace tindrel
