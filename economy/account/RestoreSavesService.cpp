/*
 * Turns the answer to a progress request into a yes or no for the caller waiting on it.
 * CheckProgress stores the callback and sends the request; the answer arrives separately as
 * SignalRetrieveServerProgress, so Initialize must have subscribed first. OnRetrieveResult then
 * records the outcome and calls back.
 */
#include "economy/account/RestoreSavesService.h"

#include <string>
#include <utility>

#include "foundation/signals/SignalRetrieveServerProgress.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

RestoreSavesService::RestoreSavesService(std::shared_ptr<di::SignalBus> signalBus,
                                         std::shared_ptr<IDataService> dataService,
                                         std::shared_ptr<IValtorApiManager> valtorApiManager,
                                         std::shared_ptr<RemoteBackupState> backupState)
    : _signalBus(std::move(signalBus)),
      _dataService(std::move(dataService)),
      _valtorApiManager(std::move(valtorApiManager)),
      _backupState(std::move(backupState)) {}

void RestoreSavesService::Initialize() {
    _disposable = _signalBus->Subscribe<SignalRetrieveServerProgress>(
        [this](const SignalRetrieveServerProgress& signal) { OnRetrieveResult(signal); });
}

void RestoreSavesService::Dispose() { _disposable.Dispose(); }

bool RestoreSavesService::IsCanBackUp() { return _backupState->IsCanBackUp(); }

void RestoreSavesService::CheckProgress(std::function<void(bool)> callback) {
    // Stored before the request goes out, so it is in place however soon the answer comes. One
    // callback is held at a time: a second call before the answer replaces the first.
    _onComplete = std::move(callback);
    _valtorApiManager->RetrieveProgress();
}

void RestoreSavesService::OnRetrieveResult(const SignalRetrieveServerProgress& signal) {
    bool result = false;
    if (signal.ErrorCode.IsSuccess()) {
        SetRestored();
        result = true;
    } else if (signal.ErrorCode == ValtorApiErrorCode::SaveDataNotFound) {
        // Having no remote save is a definite answer too, so the question is closed, but result
        // stays false because there is nothing to load.
        SetRestored();
    } else {
        _backupState->DisableBackUp("the progress check failed with code " +
                                    std::to_string(signal.ErrorCode.ErrorCode()));
    }
    // The member is emptied before the call, so a callback that starts another CheckProgress does
    // not lose its new callback, and a signal nobody asked for calls nothing.
    auto onComplete = std::exchange(_onComplete, nullptr);
    if (onComplete) onComplete(result);
}

void RestoreSavesService::SetRestored() {
    _dataService->SetBool(StoredKeys::ProgressIsRestored, true);
    _dataService->Save();
}

}  // namespace tindrel
