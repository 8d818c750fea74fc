#include "ecs/timers/AIntervalExecuteSystem.h"

#include <string>
#include <typeinfo>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/TypeName.h"

namespace tindrel {

AIntervalExecuteSystem::AIntervalExecuteSystem(std::shared_ptr<ITimeProvider> timeProvider)
    : _timeProvider(std::move(timeProvider)) {
    if (!_timeProvider) throw core::ArgumentNullException("timeProvider");
}

void AIntervalExecuteSystem::SetInterval(float interval) {
    // Written so that NaN fails too: the catch-up loop would never end on 0 or less.
    if (!(interval > 0.0f)) {
        _interval = 0.0f;
        LogRefused(interval);
        return;
    }
    _interval = interval;
    _refusalLogged = false;
}

void AIntervalExecuteSystem::Execute() {
    if (!(_interval > 0.0f)) {
        if (!_refusalLogged) LogRefused(_interval);
        return;
    }
    _accumulator += _timeProvider->DeltaTime();
    // The interval is read again for every test; work that refuses it stops the catch-up.
    int steps = 0;
    while (_interval > 0.0f && _interval <= _accumulator) {
        if (_maxStepsPerExecute != 0 && steps == _maxStepsPerExecute) {
            _accumulator = 0.0f;
            break;
        }
        ++steps;
        const float next = _accumulator - _interval;
        if (next == _accumulator) {
            // Beyond float precision the subtraction no longer moves: drop the backlog rather than spin.
            _accumulator = 0.0f;
            break;
        }
        _accumulator = next;
        UpdateInterval();
    }
}

void AIntervalExecuteSystem::LogRefused(float interval) {
    _refusalLogged = true;
    core::Log::Error("AIntervalExecuteSystem", "Interval " + std::to_string(interval) + " of " +
                                                   di::TypeName(typeid(*this)) +
                                                   " refused: it must be above 0 seconds; the system idles.");
}

}  // namespace tindrel
