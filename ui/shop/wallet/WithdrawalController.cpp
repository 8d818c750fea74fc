/*
 * Runs the withdrawal screen: it fills in the exchange rate and unlock level once, then keeps the
 * site balance, sign-in state and deposit availability current from signals. Button clicks are
 * checked against the stored sign-in, the confirmed mail and the membership status, and end in a
 * window request, a notification or an opened link. No currency moves here; the confirmation and
 * deposit windows do that. Both the server's membership id and the local status type are measured
 * against the one setting NeedStatusForDeposit.
 */
#include "ui/shop/wallet/WithdrawalController.h"

#include <string>
#include <utility>

#include "backend/membership/StatusManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalAuthorizedContentAvailability.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalSiteBalance.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/signals/SignalWithdrawalClick.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/PercentEncoding.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IUrlOpener.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/TutorialElementViews.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "WithdrawalController";

}  // namespace

WithdrawalController::WithdrawalController(std::shared_ptr<WithdrawalView> view,
                                           std::shared_ptr<di::SignalBus> signalBus,
                                           std::shared_ptr<PlayerProfile> playerProfile,
                                           std::shared_ptr<StatusManager> statusManager,
                                           std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                                           std::shared_ptr<IDataService> dataService,
                                           std::shared_ptr<UrlSettings> urlSettings,
                                           std::shared_ptr<ILocalizationProvider> localizationProvider,
                                           std::shared_ptr<IGameContentDatabase> gameContentDatabase,
                                           std::shared_ptr<IValtorApiManager> valtorApiManager,
                                           std::shared_ptr<engine::IUrlOpener> urlOpener)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _playerProfile(std::move(playerProfile)),
      _statusManager(std::move(statusManager)),
      _gameSettingsDatabase(std::move(gameSettingsDatabase)),
      _dataService(std::move(dataService)),
      _urlSettings(std::move(urlSettings)),
      _localizationProvider(std::move(localizationProvider)),
      _gameContentDatabase(std::move(gameContentDatabase)),
      _valtorApiManager(std::move(valtorApiManager)),
      _urlOpener(std::move(urlOpener)) {}

// Sets up the view, the subscriptions and the texts that do not change afterwards. The callbacks
// capture this, so they must be released through Dispose() before the controller goes away.
void WithdrawalController::Initialize() {
    View->WithdrawElement.Initialize(_signalBus);

    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeClick(View->Withdraw, [this] { OnWithdrawalClick(); });
    _disposable += SubscribeClick(View->HowToWithdrawButton, [this] { OnHowToWithdrawClick(); });
    _disposable += SubscribeClick(View->Deposit, [this] { OnDepositClick(); });
    _disposable += SubscribeClick(View->PleaseRegisterButton, [this] { OnRegisterClick(); });
    _disposable += SubscribeClick(View->LoginButton, [this] { OnLoginClick(); });

    // The dollar value of 1000 Valtor.
    const float rate = _gameSettingsDatabase->GameSetting().ValtorDollarPrice * 1000.0f;
    // Written once, with no later update in this class. A price of 0.002 dollars for one Valtor is
    // shown as 2.
    View->CurrencyValue->SetText(core::FormatFloat(rate, "G"));

    _disposable += SubscribeTotal<SignalAuthorizedContentAvailability>(
        *_signalBus, Tag, [this](const SignalAuthorizedContentAvailability& signal) {
            SetAuthorizedContent(signal.IsAvailable);
        });
    _disposable += SubscribeTotal<SignalTokenValidationSuccess>(
        *_signalBus, Tag, [this](const SignalTokenValidationSuccess& signal) { OnTokenValidationSuccess(signal.Reply); });
    // This signal and SignalAuthorize below write the same text, so whichever arrives last decides
    // the balance shown.
    _disposable += SubscribeTotal<SignalSiteBalance>(
        *_signalBus, Tag, [this](const SignalSiteBalance& signal) { OnSiteBalance(signal.Reply.ValtorBalance); });
    // Every authorization reply carries the site balance, whatever its code.
    _disposable += SubscribeTotal<SignalAuthorize>(
        *_signalBus, Tag, [this](const SignalAuthorize& signal) { OnSiteBalance(signal.SiteBalance); });
    _disposable += SubscribeTotal<SignalContentUnlocked>(
        *_signalBus, Tag, [this](const SignalContentUnlocked& signal) { OnContentUnlocked(signal); });

    // The lookup is made only when the content database has a withdrawal entry; without one, the
    // view keeps the text it already had.
    if (_gameContentDatabase->Contains(GameContentType::Withdrawal)) {
        View->UnlockedText->SetText(
            std::to_string(_gameContentDatabase->GetGameContent(GameContentType::Withdrawal).UnitLevel));
    }
}

void WithdrawalController::Dispose() { _disposable.Dispose(); }

// Switches the screen between its two states. The registration container is shown exactly when the
// site balance, the deposit button and the authorized buttons are hidden. The withdraw button
// itself stays in both states and changes only its caption, since for a signed-out player its
// click leads to signing in.
void WithdrawalController::SetAuthorizedContent(bool authorized) {
    View->WithdrawButtonText->SetText(
        _localizationProvider->Find(authorized ? "Ui.Inapp.Withdraw" : "Ui.Inapp.LoginToWithdraw"));
    View->PleaseRegisterContainer.SetActive(!authorized);
    View->SiteBalansContainer.SetActive(authorized);
    View->Deposit.GetNode().SetActive(authorized);
    View->AuthorizedButtonsContainer.SetActive(authorized);
}

// The server's membership id is the status type plus one.
void WithdrawalController::SetAvailableDeposit(int32_t membershipId) {
    // With NeedStatusForDeposit at 3, membership 3 enables the deposit and 2 does not.
    // OnDepositClick() makes the same cut on the status type, which is one lower, so a change to
    // either comparison must be matched in the other.
    View->SetActiveDeposit(membershipId >= _gameSettingsDatabase->GameSetting().NeedStatusForDeposit);
}

void WithdrawalController::OnTokenValidationSuccess(const TokenValidationReply& reply) {
    SetAvailableDeposit(reply.Membership);
}

void WithdrawalController::OnSiteBalance(int64_t siteBalance) {
    View->SiteBalanceText->SetText(SIUtils::GetValueWithSuffix(siteBalance));
}

void WithdrawalController::OnContentUnlocked(const SignalContentUnlocked& signal) {
    // The signal announces every kind of unlocked content, so other keys are ignored. This only
    // switches withdrawal on; nothing in this class switches it off again.
    if (signal.GameContent.Key == GameContentType::Withdrawal) View->SetActiveWithdraw();
}

// Tests sign-in first, because a signed-out player needs the authorization window rather than a
// message about an unconfirmed mail. Only the presence of the stored key counts here, not its
// value.
void WithdrawalController::OnWithdrawalClick() {
    if (!_dataService->Has(StoredKeys::Siteauthorize)) {
        OpenWindow("AuthorizationWindow");
    } else if (!_playerProfile->IsMailConfirmed) {
        Notify("Error.EmailNotVerified");
        return;
    } else {
        OpenWindow("WithdrawConfirmWindow");
    }
    // Reached after either window was requested, so a signed-out player's click also sends the
    // validation and the click signal. The unconfirmed mail returns earlier and sends neither.
    _valtorApiManager->TokenValidation();
    _signalBus->Fire(SignalWithdrawalClick());
}

// Repeats the status test on each click from the local StatusManager, independently of what
// SetAvailableDeposit() last did to the view. The mail is tested first, so a player who fails both
// tests is told about the mail.
void WithdrawalController::OnDepositClick() {
    if (!_playerProfile->IsMailConfirmed) {
        Notify("Error.EmailNotVerified");
        return;
    }
    const auto type = static_cast<int32_t>(_statusManager->CurrentStatus().Type);
    // The setting counts in membership ids, hence the minus one: with a setting of 3, status type
    // 1 is refused (1 < 2) and type 2 passes.
    if (type < _gameSettingsDatabase->GameSetting().NeedStatusForDeposit - 1) {
        Notify("Error.NeedGoldStatus");
        return;
    }
    OpenWindow("DepositWindow");
}

void WithdrawalController::OnRegisterClick() { OpenWindow("AuthorizationWindow"); }

void WithdrawalController::OnHowToWithdrawClick() { OpenLink(_urlSettings->HowToWithdraw); }

// The address goes into the link as one encoded value, so its '+', '&' or '#'
// cannot change the page the link opens.
void WithdrawalController::OnLoginClick() { OpenLink(_urlSettings->SiteLogin + core::PercentEncode(_playerProfile->Email)); }

// Windows are requested by class name, such as "DepositWindow", and not by the shorter text that
// Name() returns, "Deposit".
void WithdrawalController::OpenWindow(const char* windowType) { _signalBus->Fire(SignalWindowOpen(std::string(windowType))); }

void WithdrawalController::Notify(const char* key) { _signalBus->Fire(SignalGameplayNotification(key)); }

// A failure is only logged and the player sees no message. The warning leaves the link out, as the
// login link contains the player's email.
void WithdrawalController::OpenLink(const std::string& url) {
    if (!_urlOpener->OpenURL(url)) core::Log::Warning(Tag, "A site link could not be opened");
}

}  // namespace tindrel
