/*
 * Records the player's consent and hands the start-up on to sign-in. The accept button runs
 * OnAccept, which stores the flag, saves it, fires the back signal and calls SignIn, in that
 * order; the other button opens the policy's address and changes no state here. Both click
 * subscriptions live in _disposable from Initialize to Dispose.
 */
#include "startup/menu/PrivacyPolicyController.h"

#include <utility>

#include "foundation/content/settings/UrlSettings.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IUrlOpener.h"
#include "startup/menu/IAuthorizationService.h"

namespace tindrel::Menu {

PrivacyPolicyController::PrivacyPolicyController(std::shared_ptr<PrivacyPolicyView> view,
                                                 std::shared_ptr<IDataService> dataService,
                                                 std::shared_ptr<di::SignalBus> signalBus,
                                                 std::shared_ptr<UrlSettings> urlSettings,
                                                 std::shared_ptr<engine::IUrlOpener> urlOpener,
                                                 std::shared_ptr<IAuthorizationService> authorizationService)
    : UiController(std::move(view)),
      _dataService(std::move(dataService)),
      _signalBus(std::move(signalBus)),
      _urlSettings(std::move(urlSettings)),
      _urlOpener(std::move(urlOpener)),
      _authorizationService(std::move(authorizationService)) {}

void PrivacyPolicyController::Initialize() {
    // The handlers hold a bare this, so Dispose must run while the controller still exists.
    _disposable += SubscribeClick(View->AcceptPrivacyPolicy, [this] { OnAccept(); });
    _disposable += SubscribeClick(View->OpenPrivacyPolicy, [this] { _urlOpener->OpenURL(_urlSettings->PrivacyPolicy()); });
}

void PrivacyPolicyController::Dispose() { _disposable.Dispose(); }

void PrivacyPolicyController::OnAccept() {
    _dataService->SetBool(StoredKeys::PrivacyPolicy, true);
    // The consent must outlast a run that ends before the next save.
    _dataService->Save();
    // The flag is stored and saved before this point, so whatever SignIn sets off can already read
    // it.
    _signalBus->Fire(SignalWindowBack());
    _authorizationService->SignIn();
}

}  // namespace tindrel::Menu
