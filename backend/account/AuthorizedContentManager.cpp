/*
 * Turns the start state, logins and token validations into SignalAuthorizedContentAvailability.
 * The stored SiteAuthorizeKey decides whether a validation counts at all.
 */
#include "backend/account/AuthorizedContentManager.h"

#include <utility>

#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalAuthorizedContentAvailability.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

AuthorizedContentManager::AuthorizedContentManager(std::shared_ptr<di::SignalBus> signalBus,
                                                   std::shared_ptr<IDataService> dataService)
    : _signalBus(std::move(signalBus)), _dataService(std::move(dataService)) {}

void AuthorizedContentManager::Initialize() {
    // Only a missing key is announced at start; with a stored key nothing is fired here until a
    // login or validation reply arrives.
    if (!_dataService->Has(SiteAuthorizeKey)) _signalBus->Fire(SignalAuthorizedContentAvailability(false));
    _disposable += _signalBus->Subscribe<SignalAuthorize>([this](const SignalAuthorize& signal) {
        _signalBus->Fire(SignalAuthorizedContentAvailability(signal.ErrorCode.IsSuccess()));
    });
    _disposable += _signalBus->Subscribe<SignalTokenValidationSuccess>([this](const SignalTokenValidationSuccess& signal) {
        if (!_dataService->Has(SiteAuthorizeKey)) return;
        // With the key deleted, later validations stop at the check above until the key is stored
        // again.
        if (!signal.Reply.IsLinkActive) _dataService->Delete(SiteAuthorizeKey);
        _signalBus->Fire(SignalAuthorizedContentAvailability(signal.Reply.IsLinkActive));
    });
}

void AuthorizedContentManager::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
