/*
 * Listens for token validation errors on the signal bus and loads the menu when the code is
 * NoDeviceId; other codes are ignored.
 */
#include "economy/account/GameUnlinkDeviceService.h"

#include <utility>

#include "foundation/signals/SignalTokenValidationError.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

GameUnlinkDeviceService::GameUnlinkDeviceService(std::shared_ptr<di::SignalBus> signalBus,
                                                 std::shared_ptr<ILoadLevelService> loadLevelService)
    : _signalBus(std::move(signalBus)), _loadLevelService(std::move(loadLevelService)) {}

void GameUnlinkDeviceService::Initialize() {
    // The handler captures this, so the subscription must not outlive the object; Dispose ends it.
    _disposable = _signalBus->Subscribe<SignalTokenValidationError>([this](const SignalTokenValidationError& signal) {
        if (signal.ErrorCode == ValtorApiErrorCode::NoDeviceId) _loadLevelService->LoadMenu();
    });
}

void GameUnlinkDeviceService::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
