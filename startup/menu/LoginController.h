#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "startup/menu/MenuViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {
class ILocalizationProvider;
class IValtorApiManager;
class PlayerProfile;
struct SignalAuthorize;
struct UrlSettings;
namespace engine {
class IUrlOpener;
}
}  // namespace tindrel

namespace tindrel::Menu {

// The e-mail login form. A filled form whose address passes the check sends
// the e-mail login; its answer shows an error or fills the player's profile.
// The password goes only into that request: it is never logged or kept.
class LoginController final : public UiController<LoginView>, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<LoginView, di::SignalBus, ILocalizationProvider, UrlSettings, engine::IUrlOpener,
                            IValtorApiManager, PlayerProfile>;

    LoginController(std::shared_ptr<LoginView> view, std::shared_ptr<di::SignalBus> signalBus,
                    std::shared_ptr<ILocalizationProvider> localizationProvider,
                    std::shared_ptr<UrlSettings> urlSettings, std::shared_ptr<engine::IUrlOpener> urlOpener,
                    std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<PlayerProfile> playerProfile);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override;

    // An address the backend takes (core::IsMailAddress).
    static bool IsEmail(std::string_view email);

private:
    void OnLogin();
    void OnAuthorize(const SignalAuthorize& signal);
    void ShowError(const std::string& key);
    void HideError();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<UrlSettings> _urlSettings;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<PlayerProfile> _playerProfile;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel::Menu
