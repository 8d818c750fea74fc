/*
 * Passes each failure published by the load service on to the signal bus, with the step's class
 * name and reason but without the Retryable flag. The handler captures this, so Dispose must end
 * the subscription before the object goes.
 */
#include "startup/loading/LoadingFailureNotice.h"

#include <utility>

#include "foundation/signals/SignalStartFailed.h"
#include "platform/di/SignalBus.h"
#include "startup/loading/LoadLevelService.h"

namespace tindrel {

LoadingFailureNotice::LoadingFailureNotice(std::shared_ptr<di::SignalBus> signalBus,
                                           std::shared_ptr<LoadLevelService> loadLevelService)
    : _signalBus(std::move(signalBus)), _loadLevelService(std::move(loadLevelService)) {}

void LoadingFailureNotice::Initialize() {
    _subscription = _loadLevelService->LoadingFailed().Subscribe([this](const LoadingFailure& failure) {
        _signalBus->Fire(SignalStartFailed(failure.ProcessClassName, failure.Reason));
    });
}

void LoadingFailureNotice::Dispose() { _subscription.Dispose(); }

}  // namespace tindrel
