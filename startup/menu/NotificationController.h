#pragma once

#include <memory>

#include "foundation/signals/ErrorType.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "startup/menu/MenuViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {
class ILocalizationProvider;
struct SignalError;
struct UrlSettings;
namespace engine {
class IUrlOpener;
}
}  // namespace tindrel

namespace tindrel::Menu {

class IAuthorizationService;

// The notice of every stop of the start-up flow. Its button retries the flow
// after an error, or opens the store page for an update and leaves the notice.
class NotificationController final : public UiController<NotificationView>,
                                     public di::IInitializable,
                                     public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<NotificationView, di::SignalBus, ILocalizationProvider, UrlSettings, engine::IUrlOpener,
                            IAuthorizationService>;

    NotificationController(std::shared_ptr<NotificationView> view, std::shared_ptr<di::SignalBus> signalBus,
                           std::shared_ptr<ILocalizationProvider> localizationProvider,
                           std::shared_ptr<UrlSettings> urlSettings, std::shared_ptr<engine::IUrlOpener> urlOpener,
                           std::shared_ptr<IAuthorizationService> authorizationService);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

private:
    void OnError(const SignalError& signal);
    void OnOk();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<UrlSettings> _urlSettings;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    std::shared_ptr<IAuthorizationService> _authorizationService;
    // The kind of the notice shown last; None before the first.
    ErrorType _type = ErrorType::None;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel::Menu
