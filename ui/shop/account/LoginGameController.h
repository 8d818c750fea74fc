#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/AccountViews.h"
#include "ui/framework/windows/UiController.h"
#include "webapi/requests/Authorization.h"

namespace tindrel {

class IDataService;
class ILoadLevelService;
class ILocalizationProvider;
class IValtorApiManager;
struct SignalAuthorize;
struct SignalAutofillEmailAndPassword;
struct UrlSettings;
namespace engine {
class IUrlOpener;
}

// The game's e-mail sign-in to the site account. It hears every sign-in
// answer of the scene (the registration's too): a success marks the player as
// signed in to the site, a device conflict leads to the unlink window or to the
// notice with the unlink link, anything else is shown on the error line.
//
// The password goes only into the request and, on an account tied to another
// device, to the unlink window; it is never logged, and the field is emptied
// whenever the window closes.
class LoginGameController final : public UiController<LoginView>, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<LoginView, di::SignalBus, ILoadLevelService, IValtorApiManager, ILocalizationProvider,
                            UrlSettings, IDataService, engine::IUrlOpener>;

    LoginGameController(std::shared_ptr<LoginView> view, std::shared_ptr<di::SignalBus> signalBus,
                        std::shared_ptr<ILoadLevelService> loadLevelService,
                        std::shared_ptr<IValtorApiManager> valtorApiManager,
                        std::shared_ptr<ILocalizationProvider> localizationProvider,
                        std::shared_ptr<UrlSettings> urlSettings, std::shared_ptr<IDataService> dataService,
                        std::shared_ptr<engine::IUrlOpener> urlOpener);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override;

    void OnLogin();
    void OnAuthorize(const SignalAuthorize& signal);
    void SetError(const std::string& text, bool visible);
    void OnSkip();
    void OpenUnlinkErrorMessage(const std::string& message);
    void OnAutoFill(const SignalAutofillEmailAndPassword& signal);

protected:
    void Hide() override;

private:
    void ShowError(const std::string& text) { SetError(text, true); }
    void OpenOverForm(const char* windowType);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ILoadLevelService> _loadLevelService;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<UrlSettings> _urlSettings;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    rx::CompositeDisposable _disposable;
    // Set while this window opens a window of its own over the form.
    bool _coveredByConflict = false;
    // The sign-in as sent, until its answer: a tied account is unlinked with
    // what the server judged, whatever the form holds by then.
    std::optional<Authorization> _sent;
};

}  // namespace tindrel
