#include "startup/loading/LoadingFailureNotice.h"

#include <utility>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalStartFailed.h"
#include "platform/di/SignalBus.h"
#include "startup/loading/LoadLevelService.h"

namespace tindrel {

LoadingFailureNotice::LoadingFailureNotice(std::shared_ptr<di::SignalBus> signalBus,
                                           std::shared_ptr<LoadLevelService> loadLevelService,
                                           std::shared_ptr<ILocalizationProvider> localizationProvider)
    : _signalBus(std::move(signalBus)),
      _loadLevelService(std::move(loadLevelService)),
      _localizationProvider(std::move(localizationProvider)) {}

void LoadingFailureNotice::Initialize() {
    _subscription = _loadLevelService->LoadingFailed().Subscribe([this](const LoadingFailure& failure) {
        _signalBus->Fire(SignalStartFailed(failure.ProcessClassName, failure.Reason));
        _signalBus->Fire(SignalError(ErrorType::Error, _localizationProvider->Find("Error.UnknownError")));
    });
}

void LoadingFailureNotice::Dispose() { _subscription.Dispose(); }

}  // namespace tindrel
