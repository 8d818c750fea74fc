/*
 * Takes the player from the splash screen to the game loading: it checks the client version, signs
 * in, validates the token, initializes the application and hands the reply to the level service.
 * Requests go out through the API manager and their answers come back as signals, so the progress
 * of the flow is kept in _state and in the held answers. With the privacy consent stored, the
 * sign-in runs beside the version check and its outcome is held until the version is accepted. A
 * failure ends in ShowNotice, which stops the flow so that Authorize can start it anew.
 */
#include "startup/menu/AuthorizationService.h"

#include <exception>
#include <utility>

#include "backend/account/NetRequestService.h"
#include "economy/account/IRestoreSavesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/settings/VersionSetting.h"
#include "foundation/profile/RemoteProfile.h"
#include "foundation/interfaces/ILoadLevelService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/settings/GameServerStatusRequest.h"
#include "foundation/settings/GameServerStatusResponse.h"
#include "foundation/signals/SignalActualVersion.h"
#include "foundation/signals/SignalApplicationInitializationError.h"
#include "foundation/signals/SignalApplicationInitializationSuccess.h"
#include "foundation/signals/SignalDeviceTokenAuthorizationSuccess.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalStartFailed.h"
#include "foundation/signals/SignalTokenValidationError.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IReachability.h"
#include "platform/json/JsonRecord.h"
#include "startup/loading/BackendRequestProcess.h"
#include "startup/menu/MenuWindows.h"
#include "webapi/settings/WebApiSettings.h"

namespace tindrel::Menu {

namespace {
constexpr const char* kTag = "AuthorizationService";
}

AuthorizationService::AuthorizationService(
    std::shared_ptr<IDataService> dataService, std::shared_ptr<INetRequestService> netRequestService,
    std::shared_ptr<ILoadLevelService> loadLevelService, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<VersionSetting> versionSetting, std::shared_ptr<WebApiSettings> webApiSettings,
    std::shared_ptr<UrlSettings> urlSettings, std::shared_ptr<IRestoreSavesService> restoreSavesService,
    std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<ILocalizationProvider> localizationProvider,
    std::shared_ptr<RemoteProfile> remoteProfile, std::shared_ptr<engine::IReachability> reachability)
    : _dataService(std::move(dataService)),
      _netRequestService(std::move(netRequestService)),
      _loadLevelService(std::move(loadLevelService)),
      _signalBus(std::move(signalBus)),
      _versionSetting(std::move(versionSetting)),
      _webApiSettings(std::move(webApiSettings)),
      _urlSettings(std::move(urlSettings)),
      _restoreSavesService(std::move(restoreSavesService)),
      _valtorApiManager(std::move(valtorApiManager)),
      _localizationProvider(std::move(localizationProvider)),
      _remoteProfile(std::move(remoteProfile)),
      _reachability(std::move(reachability)) {}

// Subscribes before it opens the splash window and starts the flow, so an answer that comes during
// Authorize still finds its handler. These subscriptions last until Dispose, unlike the sign-in
// pair, which StartSignIn makes anew for each attempt.
void AuthorizationService::Initialize() {
    _disposable += _signalBus->Subscribe<SignalDeviceTokenAuthorizationSuccess>([this]() {
        // A successful device authorization leads to the same token validation that an already
        // authorized player starts with.
        if (IsRunning()) Ask("TokenValidation", &IValtorApiManager::TokenValidation);
    });
    _disposable += _signalBus->Subscribe<SignalTokenValidationError>(
        [this](const SignalTokenValidationError& signal) { OnFailure(signal.ErrorCode, ""); });
    _disposable += _signalBus->Subscribe<SignalApplicationInitializationError>(
        [this](const SignalApplicationInitializationError& signal) { OnFailure(signal.ErrorCode, signal.NickName); });
    _disposable += _signalBus->Subscribe<SignalActualVersion>(
        [this](const SignalActualVersion& signal) { OnActualVersion(signal.Version, signal.ErrorCode); });
    _disposable += _signalBus->Subscribe<SignalApplicationInitializationSuccess>(
        [this](const SignalApplicationInitializationSuccess& signal) { OnApplicationInitialized(signal.Reply); });
    _signalBus->Fire(SignalWindowOpen(std::string(MenuWindows::SplashScreenWindow)));
    Authorize();
}

void AuthorizationService::Dispose() {
    _signInSubscriptions.Dispose();
    _disposable.Dispose();
    // Expires the lifetime copies held by the restore and server-status callbacks, so a reply that
    // comes later returns before it touches a member.
    _lifetime.reset();
}


// Starts the flow from the beginning, but only from Stopped. ShowNotice sets that state after a
// failure, so a retry passes, while a call during Running, WaitingForPrivacy or Handed is ignored.
void AuthorizationService::Authorize() {
    if (_state != FlowState::Stopped) {
        core::Log::Warning(kTag, "The start-up flow runs already; the new start is ignored");
        return;
    }
    _state = FlowState::Running;
    // What the last attempt left must go before new requests leave: an old _versionAccepted would
    // let the sign-in pass without the check, and an old restore result would decide the new
    // hand-over.
    _asked.clear();
    _versionAccepted = false;
    _signInAhead = false;
    _heldValidated = false;
    _heldFailure.reset();
    _restoreAsked = false;
    _restoreResult.reset();
    _heldInitialization.reset();
    if (!_reachability->IsInternetReachable()) {
        ShowNotice(ErrorType::Error, _localizationProvider->Find("Error.NoInternet"), "the internet is not reachable");
        return;
    }
    Ask("ActualVersion", &IValtorApiManager::ActualVersion);
    // With the consent given, the sign-in needs nothing from the version
    // answer but leave to go on: it goes out now, and its outcome waits for
    // that answer.
    if (_dataService->Has(StoredKeys::PrivacyPolicy)) {
        // Tells OnActualVersion that the sign-in is already out, so it replays the held outcome
        // instead of starting a second one.
        _signInAhead = true;
        StartSignIn();
    }
}

// The name is recorded before the request is sent, so a failure answered during the call is
// already reported under it.
void AuthorizationService::Ask(const char* request, void (IValtorApiManager::*ask)()) {
    _asked = request;
    ((*_valtorApiManager).*ask)();
}

// Decides how the flow goes on from the version answer; a repeated answer after the acceptance is
// ignored.
void AuthorizationService::OnActualVersion(int32_t version, ValtorApiErrorCode errorCode) {
    if (!IsRunning() || _versionAccepted) return;
    // _asked may already name a sign-in request sent ahead, such as "TokenValidation". Swapping in
    // "ActualVersion" makes a notice from here name the right request; after the acceptance the
    // sign-in's name is put back.
    const std::string signInAsked = std::exchange(_asked, "ActualVersion");
    if (errorCode.IsSuccess()) {
        // The versions must be equal, not just new enough: for client version 12, an answer of 11
        // or 13 leads to the update notice.
        if (version != _versionSetting->Version) {
            ShowNotice(ErrorType::Update, _localizationProvider->Find("Error.NeedUpdate"),
                       "the backend expects client version " + std::to_string(version) + ", this is version " +
                           std::to_string(_versionSetting->Version));
            return;
        }
        // Set before the replay below, or OnFailure and OnValidated would hold the outcome again
        // instead of acting on it.
        _versionAccepted = true;
        if (_signInAhead) {
            _asked = signInAsked;
            // Each held outcome is taken out as it is replayed, the failure first. With neither
            // held, the sign-in is still under way and its own signal carries the flow on.
            if (auto failure = std::exchange(_heldFailure, std::nullopt)) {
                OnFailure(failure->first, failure->second);
            } else if (std::exchange(_heldValidated, false)) {
                OnValidated();
            }
            return;
        }
        if (!_dataService->Has(StoredKeys::PrivacyPolicy)) {
            // SignIn is the way on from this state; Authorize refuses to start while it lasts.
            _state = FlowState::WaitingForPrivacy;
            _signalBus->Fire(SignalWindowOpen(std::string(MenuWindows::PrivacyPolicyWindow)));
            return;
        }
        StartSignIn();
        return;
    }
    // This code stands for a backend that could not be reached or read, so the server status is
    // asked for a more exact reason before the notice.
    if (errorCode == ValtorApiErrorCode::UnknownError) {
        CheckServerStatus();
        return;
    }
    ShowNotice(ErrorType::Error, UnknownErrorWithCode(errorCode.ErrorCode()), BackendRequestProcess::DescribeCode(errorCode));
}

// Goes on after the wait for the privacy consent. The first call moves the state to Running, so a
// repeated one is ignored and does not send the sign-in twice.
void AuthorizationService::SignIn() {
    if (_state != FlowState::WaitingForPrivacy) {
        core::Log::Warning(kTag, "The sign-in is asked for while the flow does not wait for it; ignored");
        return;
    }
    _state = FlowState::Running;
    StartSignIn();
}

// Subscribes before sending, so the validation's answer finds its listener. A player who is not
// authorized yet needs one request more: DeviceAuthorization, whose success makes the handler from
// Initialize ask for TokenValidation.
void AuthorizationService::StartSignIn() {
    // Made anew for this attempt: an earlier attempt's pair may still be held
    // when its login failed before any validation answered.
    _signInSubscriptions.Clear();
    _signInSubscriptions += _signalBus->Subscribe<SignalTokenValidationSuccess>([this]() { OnValidated(); });
    // Only drops the pair; the lasting subscription from Initialize passes the same failure to
    // OnFailure.
    _signInSubscriptions += _signalBus->Subscribe<SignalTokenValidationError>([this]() { _signInSubscriptions.Clear(); });
    if (_valtorApiManager->IsAuthorized()) {
        Ask("TokenValidation", &IValtorApiManager::TokenValidation);
    } else {
        Ask("DeviceAuthorization", &IValtorApiManager::DeviceAuthorization);
    }
}

void AuthorizationService::OnValidated() {
    // Dropped first, so a later validation success does not ask for the initialization again.
    _signInSubscriptions.Clear();
    if (!IsRunning()) return;
    if (!_versionAccepted) {
        // OnActualVersion calls this method again once the version is accepted.
        _heldValidated = true;
        return;
    }
    Ask("ApplicationInitialization", &IValtorApiManager::ApplicationInitialization);
    // The restore check needs a signed-in player, not the initialization's
    // answer: it goes out beside it, and the hand-over waits for both.
    if (_dataService->Has(StoredKeys::ProgressIsRestored)) return;
    // OnApplicationInitialized reads this to know that a restore answer is due. When the progress
    // is already restored it stays false, and the hand-over goes ahead with isRemote false.
    _restoreAsked = true;
    _restoreSavesService->CheckProgress([this, lifetime = Lifetime()](bool isRemote) {
        // The lifetime is tested first: once it has expired, the service may be gone and IsRunning
        // must not be called on it.
        if (lifetime.expired() || !IsRunning()) return;
        _restoreResult = isRemote;
        // The two answers may come in either order. A held reply means the initialization came
        // first and is handed over now; otherwise the stored result waits for
        // OnApplicationInitialized.
        if (auto reply = std::exchange(_heldInitialization, std::nullopt)) HandOver(*reply, isRemote);
    });
}

void AuthorizationService::OnApplicationInitialized(const ApplicationInitializationReply& reply) {
    if (!IsRunning()) return;
    if (!_restoreAsked) {
        HandOver(reply, false);
        return;
    }
    // Tests whether an answer is there, not its value: a stored false is an answer too and hands
    // over at once.
    if (_restoreResult) {
        HandOver(reply, *_restoreResult);
        return;
    }
    // Only the restore check is still awaited, so a notice shown from now on names that request.
    _asked = "RetrieveProgress";
    _heldInitialization = reply;
}

void AuthorizationService::HandOver(const ApplicationInitializationReply& reply, bool isRemote) {
    // Set by the first reply that carries an email and left alone by one that does not; OnFailure
    // deletes it when there is no token.
    if (!_dataService->Has(StoredKeys::Siteauthorize) && !reply.Email.empty()) {
        _dataService->SetBool(StoredKeys::Siteauthorize, true);
    }
    _remoteProfile->Initialize();
    RemoteProfileVo& data = *_remoteProfile->Data();
    data.Email = reply.Email;
    data.Nick = reply.Nick;
    data.ReferralCode = reply.ReferralCode;
    data.ReferralLink = reply.ReferralLink;
    data.IsMailConfirmed = reply.IsMailConfirmed;
    data.IsMembershipSubscriptionPurchaseAvailable = reply.IsMembershipSubscriptionPurchaseAvailable;
    data.ChangeNickNamePrice = reply.NicknameChangePrice;
    // Set before LoadGame because a refusal goes through ShowNotice, which sets Stopped. Setting
    // Handed after that would make Authorize ignore the retry.
    _state = FlowState::Handed;
    if (!_loadLevelService->LoadGame(isRemote)) {
        // Another scene change still runs; the retry tries the hand-over again.
        core::Log::Warning(kTag, "The game loading was refused");
        ShowNotice(ErrorType::Error, _localizationProvider->Find("Error.UnknownError"),
                   "the game loading was refused: a scene change still runs");
    }
}

// Turns a failed validation or initialization into a notice; nickName is used only in the
// blacklist text.
void AuthorizationService::OnFailure(ValtorApiErrorCode errorCode, const std::string& nickName) {
    if (!IsRunning()) return;
    if (!_versionAccepted) {
        // Only the first failure is kept. If the version is then refused, the held failure is not
        // shown, and the next Authorize clears it.
        if (!_heldFailure) _heldFailure.emplace(errorCode, nickName);
        return;
    }
    if (errorCode == ValtorApiErrorCode::UnknownError) {
        CheckServerStatus();
        return;
    }
    if (errorCode == ValtorApiErrorCode::NoToken) {
        // With the flag gone, HandOver can set it again from a later reply that carries an email.
        _dataService->Delete(StoredKeys::Siteauthorize);
        // The flow cannot go on without a token; a notice with the retry keeps
        // the player from waiting on a splash screen for good.
        ShowNotice(ErrorType::Error, UnknownErrorWithCode(errorCode.ErrorCode()), BackendRequestProcess::DescribeCode(errorCode));
        return;
    }
    const std::string reason = BackendRequestProcess::DescribeCode(errorCode);
    if (errorCode == ValtorApiErrorCode::UserInBlackList) {
        ShowNotice(ErrorType::Error, _localizationProvider->Find("Error.UserInBlackList") + nickName, reason);
    } else if (errorCode == ValtorApiErrorCode::InvalidToken) {
        ShowNotice(ErrorType::Error, _localizationProvider->Find("Error.InvalidToken"), reason);
    } else {
        ShowNotice(ErrorType::Error, UnknownErrorWithCode(errorCode.ErrorCode()), reason);
    }
}

// Asks the server status why a request got no usable answer. Either callback leads to a notice,
// and the flow stays in its running state until then.
void AuthorizationService::CheckServerStatus() {
    const std::string request = json::ToText(GameServerStatusRequest(_webApiSettings->AppId));
    _netRequestService->GetRequest(
        _urlSettings->GameServerStatus,
        [this, lifetime = Lifetime()](const std::string& body) {
            if (!lifetime.expired() && IsRunning()) OnServerStatus(body);
        },
        [this, lifetime = Lifetime()]() {
            if (!lifetime.expired() && IsRunning()) {
                ShowNotice(ErrorType::Error, _localizationProvider->Find("Error.UnknownError"),
                           NoAnswer() + "; the server status did not answer either");
            }
        },
        {request});
}

// Chooses the notice's text from the status reply. Every branch stops the flow, a success status
// included, because the request that led here has already failed.
void AuthorizationService::OnServerStatus(const std::string& body) {
    GameServerStatusResponse response;
    try {
        json::FromText(body, response);
    } catch (const std::exception&) {
        // An answer that cannot be read tells no more than no answer at all.
        core::Log::Warning(kTag, "The server-status reply cannot be read");
        ShowNotice(ErrorType::Error, _localizationProvider->Find("Error.UnknownError"),
                   NoAnswer() + "; the server status reply cannot be read");
        return;
    }
    const ValtorApiErrorCode code = response.ErrorCode();
    const std::string reason = NoAnswer() + "; the server status is " + BackendRequestProcess::DescribeCode(code);
    if (code.IsSuccess()) {
        // A success status does not explain the failure, so the player gets the general text with
        // the code of UnknownError, which is what the failed request gave.
        ShowNotice(ErrorType::Error, UnknownErrorWithCode(ValtorApiErrorCode::UnknownError.ErrorCode()), reason);
    } else if (code == ValtorApiErrorCode::UndergoingServerUpdate) {
        ShowNotice(ErrorType::Error, _localizationProvider->Find("Error.UndergoingServerUpdate"), reason);
    } else if (code == ValtorApiErrorCode::UndergoingServerMaintenance) {
        ShowNotice(ErrorType::Error, _localizationProvider->Find("Error.UndergoingServerMaintenance"), reason);
    } else {
        // The remaining codes share one text; the exact code is still told in the reason.
        ShowNotice(ErrorType::Error, _localizationProvider->Find("Error.ServerTemporarilyUnavailable"), reason);
    }
}

// Puts the code in brackets after the localized text, so code 7 ends the message with "(7)".
std::string AuthorizationService::UnknownErrorWithCode(int32_t code) {
    return core::Format("{0} ({1})", {_localizationProvider->Find("Error.UnknownError"), code});
}

// CheckServerStatus is called only after an UnknownError, so that code is fixed here; the callers
// append what the status request found.
std::string AuthorizationService::NoAnswer() const {
    return BackendRequestProcess::DescribeCode(ValtorApiErrorCode::UnknownError) +
           ": the backend could not be reached or its reply could not be read";
}

// The single way a failed flow ends. The state is set to Stopped before the signals go out, so a
// listener that calls Authorize at once is not refused.
void AuthorizationService::ShowNotice(ErrorType type, const std::string& text, const std::string& reason) {
    _state = FlowState::Stopped;
    _signInSubscriptions.Clear();
    // Names the request that was under way, as in "AuthorizationService (TokenValidation)". With
    // no internet nothing has been asked yet, and the name is "start".
    _signalBus->Fire(SignalStartFailed(std::string(kTag) + " (" + (_asked.empty() ? "start" : _asked) + ")", reason));
    _signalBus->Fire(SignalError(type, text));
    // Opened last, after the signal that carries the notice's type and text.
    _signalBus->Fire(SignalWindowOpen(std::string(MenuWindows::NotificationWindow)));
}

}  // namespace tindrel::Menu
