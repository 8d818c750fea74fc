/*
 * Listens for failed token validations and clears the data service when the error is NoDeviceId.
 */
#include "backend/account/UnlinkDeviceService.h"

#include "foundation/signals/SignalTokenValidationError.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

void UnlinkDeviceService::Initialize() {
    _subscription = _signalBus->Subscribe<SignalTokenValidationError>([this](const SignalTokenValidationError& signal) {
        // Clear removes everything, so any other error must stop here and leave the stored data
        // alone.
        if (signal.ErrorCode != ValtorApiErrorCode::NoDeviceId) return;
        core::Log::Warning("UnlinkDeviceService", "The backend no longer knows this device; the stored data is cleared");
        _dataService->Clear();
    });
}

}  // namespace tindrel
