#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/signals/ErrorType.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "startup/menu/IAuthorizationService.h"
#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/ApplicationInitializationReply.h"

namespace tindrel {
class IDataService;
class INetRequestService;
class ILoadLevelService;
class IRestoreSavesService;
class IValtorApiManager;
class ILocalizationProvider;
class RemoteProfile;
struct VersionSetting;
struct WebApiSettings;
struct UrlSettings;
namespace engine {
class IReachability;
}
}  // namespace tindrel

namespace tindrel::Menu {

// Walks the player from the splash screen into the game's loading: online,
// client version, privacy consent, sign-in, application initialization, the
// restore check, the remote profile, then LoadGame. Every stop shows one
// notice; the notice's retry runs the flow again from the start.
//
// At most one run is under way: a retry while one runs is ignored, and replies
// that arrive while no run waits for them are dropped. The sign-in's own two
// subscriptions are made anew at each sign-in and ended at every stop, so a
// retry never handles one validation twice.
class AuthorizationService final : public IAuthorizationService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<IDataService, INetRequestService, ILoadLevelService, di::SignalBus, VersionSetting,
                            WebApiSettings, UrlSettings, IRestoreSavesService, IValtorApiManager,
                            ILocalizationProvider, RemoteProfile, engine::IReachability>;

    AuthorizationService(std::shared_ptr<IDataService> dataService, std::shared_ptr<INetRequestService> netRequestService,
                         std::shared_ptr<ILoadLevelService> loadLevelService, std::shared_ptr<di::SignalBus> signalBus,
                         std::shared_ptr<VersionSetting> versionSetting, std::shared_ptr<WebApiSettings> webApiSettings,
                         std::shared_ptr<UrlSettings> urlSettings,
                         std::shared_ptr<IRestoreSavesService> restoreSavesService,
                         std::shared_ptr<IValtorApiManager> valtorApiManager,
                         std::shared_ptr<ILocalizationProvider> localizationProvider,
                         std::shared_ptr<RemoteProfile> remoteProfile,
                         std::shared_ptr<engine::IReachability> reachability);

    void Initialize() override;
    void Dispose() override;

    void Authorize() override;
    void SignIn() override;

private:
    enum class FlowState {
        Stopped,            // on a notice, or not started
        Running,            // a request is in flight
        WaitingForPrivacy,  // the privacy window is open
        Handed,             // LoadGame was called; the flow is over
    };

    void OnActualVersion(int32_t version, ValtorApiErrorCode errorCode);
    void StartSignIn();
    void OnValidated();
    void OnApplicationInitialized(const ApplicationInitializationReply& reply);
    void HandOver(const ApplicationInitializationReply& reply, bool isRemote);
    void OnFailure(ValtorApiErrorCode errorCode, const std::string& nickName);
    void CheckServerStatus();
    void OnServerStatus(const std::string& body);

    // "{0} ({1})" of the localized unknown-error text and the code.
    std::string UnknownErrorWithCode(int32_t code);
    // Stops the flow on a notice; the reason (the code by name, or what did
    // not answer) goes with the step to the start's failure report.
    void ShowNotice(ErrorType type, const std::string& text, const std::string& reason);
    // Sends one request of the flow through ask and remembers its name for the report.
    void Ask(const char* request, void (IValtorApiManager::*ask)());
    // The reason when the backend gave no answer at all.
    std::string NoAnswer() const;
    bool IsRunning() const { return _state == FlowState::Running; }
    // Callbacks of requests that may answer after the menu scene has gone hold
    // this and check it before they touch the service.
    std::weak_ptr<const int> Lifetime() const { return _lifetime; }

    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<INetRequestService> _netRequestService;
    std::shared_ptr<ILoadLevelService> _loadLevelService;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<VersionSetting> _versionSetting;
    std::shared_ptr<WebApiSettings> _webApiSettings;
    std::shared_ptr<UrlSettings> _urlSettings;
    std::shared_ptr<IRestoreSavesService> _restoreSavesService;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<RemoteProfile> _remoteProfile;
    std::shared_ptr<engine::IReachability> _reachability;

    rx::CompositeDisposable _disposable;
    rx::CompositeDisposable _signInSubscriptions;
    FlowState _state = FlowState::Stopped;
    // The request the flow waits on, for the failure report.
    std::string _asked;
    // The sign-in goes out beside the version request and the restore check
    // beside the initialization; what answers early is held until the step
    // before it has answered, so the flow still stops on the first failure in
    // its order.
    bool _versionAccepted = false;
    bool _signInAhead = false;
    bool _heldValidated = false;
    std::optional<std::pair<ValtorApiErrorCode, std::string>> _heldFailure;
    bool _restoreAsked = false;
    std::optional<bool> _restoreResult;
    std::optional<ApplicationInitializationReply> _heldInitialization;
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

}  // namespace tindrel::Menu
