#include "ecs/timers/ServerTimeEverySecondExecuteSystem.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace tindrel {

ServerTimeEverySecondExecuteSystem::ServerTimeEverySecondExecuteSystem(std::shared_ptr<ITimeProvider> timeProvider)
    : _timeProvider(std::move(timeProvider)) {
    if (!_timeProvider) throw core::ArgumentNullException("timeProvider");
}

ServerTimeEverySecondExecuteSystem::~ServerTimeEverySecondExecuteSystem() { _disposable.Dispose(); }

void ServerTimeEverySecondExecuteSystem::Initialize() {
    _disposable.Dispose();
    // The clock reports its current value at once, so the first run already works.
    _disposable = _timeProvider->NetworkTimeMM().Subscribe([this](const int64_t& serverTime) {
        _previousServerTime = serverTime;
        _isDirty = true;
    });
}

void ServerTimeEverySecondExecuteSystem::Execute() {
    if (!_isDirty) return;
    // Cleared first: a failing run is not repeated every frame until the clock moves.
    _isDirty = false;
    UpdateServerTime(_previousServerTime);
}

void ServerTimeEverySecondExecuteSystem::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
