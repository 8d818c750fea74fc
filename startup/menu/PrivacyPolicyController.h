/*
 * Declares the controller of the consent window, with the types it is built from in Deps and its
 * start and end in the Initialize and Dispose hooks. The services are held as shared pointers to
 * forward-declared types, so the headers that define them are included in the source file and not
 * here.
 */
#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "startup/menu/MenuViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {
class IDataService;
struct UrlSettings;
namespace engine {
class IUrlOpener;
}
}  // namespace tindrel

namespace tindrel::Menu {

class IAuthorizationService;

// The privacy-policy consent: accepting stores it and lets the start-up flow
// sign in; the link opens the policy and leaves the window.
class PrivacyPolicyController final : public UiController<PrivacyPolicyView>,
                                      public di::IInitializable,
                                      public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<PrivacyPolicyView, IDataService, di::SignalBus, UrlSettings, engine::IUrlOpener,
                            IAuthorizationService>;

    // The parameters stand in the same order as the types in Deps; keep the two lists in step.
    PrivacyPolicyController(std::shared_ptr<PrivacyPolicyView> view, std::shared_ptr<IDataService> dataService,
                            std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<UrlSettings> urlSettings,
                            std::shared_ptr<engine::IUrlOpener> urlOpener,
                            std::shared_ptr<IAuthorizationService> authorizationService);

    int Order() const override { return 2; }
    void Initialize() override;
    void Dispose() override;

private:
    void OnAccept();

    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<UrlSettings> _urlSettings;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    std::shared_ptr<IAuthorizationService> _authorizationService;
    // Holds the two click subscriptions, whose handlers point back at this object, until Dispose
    // ends them.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel::Menu
