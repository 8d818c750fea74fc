#include "startup/loading/LoadingProcessor.h"

#include <typeinfo>

#include "platform/core/Exceptions.h"
#include "platform/core/Throw.h"
#include "platform/core/Log.h"
#include "platform/di/TypeName.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "LoadingProcessor";

}  // namespace

IProcessor& LoadingProcessor::AddProcess(std::shared_ptr<IProcess> process) {
    if (!process) core::ThrowArgumentNullException("process");
    if (auto progressable = std::dynamic_pointer_cast<IProgressable>(process)) _progressables.push_back(progressable);
    _processes.push_back(std::move(process));
    return *this;
}

void LoadingProcessor::DoProcess() {
    if (_processes.empty()) throw core::InvalidOperationException("[LoadingProcessor] Queue empty.");
    if (_state == State::Built) RequestAhead();
    _process = _processes.front();
    _processes.pop_front();
    Start("Do process: ");
}

void LoadingProcessor::RequestAhead() {
    // A copy: a request answered at once must not see the queue change under it.
    const std::deque<std::shared_ptr<IProcess>> queued = _processes;
    for (const auto& process : queued) {
        auto ahead = std::dynamic_pointer_cast<IRequestAheadProcess>(process);
        if (ahead && !ahead->RequestsBesideThePrevious()) RequestAhead(process);
    }
}

void LoadingProcessor::RequestAhead(const std::shared_ptr<IProcess>& process) {
    try {
        std::dynamic_pointer_cast<IRequestAheadProcess>(process)->RequestAhead();
    } catch (const std::exception& error) {
        // The step asks again in its turn and fails there if it must.
        const IProcess& step = *process;
        core::Log::Warning(Tag, "A request ahead failed: " + di::TypeName(typeid(step)) + ": " + error.what());
    }
}

void LoadingProcessor::Start(const char* what) {
    const std::size_t run = ++_started;
    _currentCompleted = false;
    _state = State::Running;
    core::Log::Info(Tag, what + CurrentProcessClassName());

    std::weak_ptr<LoadingProcessor> weak = weak_from_this();
    if (auto fallible = std::dynamic_pointer_cast<IFallibleProcess>(_process)) {
        fallible->SetFailureHandler([weak, run](const std::string& reason) {
            if (auto self = weak.lock()) self->OnFailure(run, reason);
        });
    }
    // Held here: the step may complete inside Do and start the next one.
    std::shared_ptr<IProcess> process = _process;
    std::string thrown;
    try {
        process->Do([weak, run] {
            if (auto self = weak.lock()) self->OnComplete(run);
        });
        // The step waits: the next one may send its request beside it.
        if (run == _started && !_currentCompleted && _state == State::Running && !_processes.empty()) {
            const auto next = _processes.front();
            auto ahead = std::dynamic_pointer_cast<IRequestAheadProcess>(next);
            if (ahead && ahead->RequestsBesideThePrevious()) RequestAhead(next);
        }
        return;
    } catch (const std::exception& error) {
        thrown = error.what();
    } catch (...) {
        thrown = "unknown error";
    }
    // Caught here, or it would end at an engine boundary with the list waiting
    // on this step for ever. The steps after it catch their own.
    if (run == _started && !_currentCompleted && _state == State::Running) {
        OnFailure(run, thrown);
    } else {
        const IProcess& failed = *process;
        core::Log::Error(Tag, "A step failed after it had ended: " + di::TypeName(typeid(failed)) + ": " + thrown);
    }
}

void LoadingProcessor::OnComplete(std::size_t run) {
    // A step calling its completion twice would start a second step while one runs.
    if (run != _started || _currentCompleted) {
        core::Log::Warning(Tag, "A completion of a step that already completed was ignored");
        return;
    }
    _currentCompleted = true;
    if (auto progressable = std::dynamic_pointer_cast<IProgressable>(_process)) _completed.insert(progressable.get());
    if (!_processes.empty()) {
        DoProcess();
    } else {
        _state = State::Drained;
    }
}

void LoadingProcessor::OnFailure(std::size_t run, const std::string& reason) {
    if (run != _started || _currentCompleted || _state != State::Running) return;
    _state = State::Failed;
    const bool retryable = std::dynamic_pointer_cast<ISingleRunProcess>(_process) == nullptr;
    const LoadingFailure failure{CurrentProcessClassName(), reason, retryable};
    core::Log::Error(Tag, "Process failed: " + failure.ProcessClassName + ": " + reason);
    _failed.OnNext(failure);
}

bool LoadingProcessor::RetryFailed() {
    if (_state != State::Failed || std::dynamic_pointer_cast<ISingleRunProcess>(_process)) return false;
    Start("Retry process: ");
    return true;
}

float LoadingProcessor::Progress() const {
    if (_progressables.empty()) return 0.0f;
    float sum = 0.0f;
    for (const auto& progressable : _progressables) {
        // The steps report where they stand on the whole load (0.2 ... 0.94),
        // so a finished step's own value would hold the mean short of full.
        sum += _completed.count(progressable.get()) != 0 ? 1.0f : progressable->Progress();
    }
    return sum / static_cast<float>(_progressables.size());
}

std::optional<std::string> LoadingProcessor::CurrentProcessName() const {
    auto named = std::dynamic_pointer_cast<IProcessName>(_process);
    if (!named) return std::nullopt;
    return named->ProcessName();
}

std::string LoadingProcessor::CurrentProcessClassName() const {
    if (!_process) return "";
    const IProcess& process = *_process;
    return di::TypeName(typeid(process));
}

}  // namespace tindrel
