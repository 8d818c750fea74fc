/*
 * Declares the window controller behind unlinking a device. Initialize and Dispose bound its life,
 * signals bring in the conflict data and the unlink answer, and clicks drive the rest through the
 * API manager.
 */
#pragma once

#include <memory>
#include <optional>

#include "webapi/requests/Authorization.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/AccountViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// Forward declarations are enough here, because these types appear only as template arguments,
// shared_ptr members and references. Authorization is included in full, since std::optional stores
// it by value.
class ILocalizationProvider;
class IValtorApiManager;
struct SignalAccountIsAlreadyTiedData;
struct SignalUnlinkDeviceResponse;

// Frees the site account from the device it is tied to, with the credentials
// the login's conflict handed over; they are kept until the window closes.
class UnlinkDeviceController final : public UiController<UnlinkDeviceView>,
                                     public di::IInitializable,
                                     public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<UnlinkDeviceView, di::SignalBus, IValtorApiManager, ILocalizationProvider>;

    UnlinkDeviceController(std::shared_ptr<UnlinkDeviceView> view, std::shared_ptr<di::SignalBus> signalBus,
                           std::shared_ptr<IValtorApiManager> valtorApiManager,
                           std::shared_ptr<ILocalizationProvider> localizationProvider);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    void OnUnlickData(const SignalAccountIsAlreadyTiedData& signal);
    void SetDataView(float cost, float siteBalance);
    void OnUnlinkClick();
    void OnUnlinkDevice(const SignalUnlinkDeviceResponse& signal);
    void SetActiveButtons(bool active);
    void OnCloseClick();

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    // Collects several subscriptions, while _response below holds a single one that can be
    // replaced or released without touching these.
    rx::CompositeDisposable _disposable;
    // Held from a press until its answer.
    rx::Disposable _response;
    // Empty until credentials have been handed over, so code that reads it has to test for a value
    // first.
    std::optional<Authorization> _authorization;
};

}  // namespace tindrel
