#pragma once

#include <memory>
#include <string>

#include "foundation/signals/ErrorType.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "startup/menu/IAuthorizationService.h"
#include "webapi/ValtorApiErrorCode.h"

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
struct ApplicationInitializationReply;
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
    void ShowNotice(ErrorType type, const std::string& text);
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
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

}  // namespace tindrel::Menu
