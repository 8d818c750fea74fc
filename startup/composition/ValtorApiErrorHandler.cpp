#include "startup/composition/ValtorApiErrorHandler.h"

#include <string>
#include <vector>

#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalValtorApiError.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

void ValtorApiErrorHandler::Initialize() {
    _disposable.Add(_signalBus->Subscribe<SignalValtorApiError>([this](const SignalValtorApiError& signal) {
        const std::string text = _localizationProvider->Find("Error", "UnknownErrorInGame") + " (" +
                                 std::to_string(signal.ErrorCode.ErrorCode()) + ")";
        _signalBus->Fire(SignalGameplayNotification("Empty.Value", std::vector<core::FormatArg>{core::FormatArg(text)}));
    }));
}

}  // namespace tindrel
