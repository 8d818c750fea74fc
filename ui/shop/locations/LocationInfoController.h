/*
 * Declares the controller of the information pop-up, which keeps no location of its own. Each
 * request carries all the location data, and the handler writes it straight into the view.
 */
#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/locations/LevelLocationViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// Declared only, as shared_ptr members and a reference parameter do not need the complete types.
class ILevelLocationSettingsDatabase;
class ILevelLocationsService;
class ILocalizationProvider;
struct SignalLocationInfoRequest;

// A later location's name, picture and multiplier, and whether it can be entered now.
class LocationInfoController final : public UiController<LocationInfoView>,
                                     public di::IInitializable,
                                     public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<LocationInfoView, di::SignalBus, ILocalizationProvider, ILevelLocationsService,
                            ILevelLocationSettingsDatabase>;

    // Lists its parameters in the order of Deps; keep both alike when adding one.
    LocationInfoController(std::shared_ptr<LocationInfoView> view, std::shared_ptr<di::SignalBus> signalBus,
                           std::shared_ptr<ILocalizationProvider> localizationProvider,
                           std::shared_ptr<ILevelLocationsService> levelLocationsService,
                           std::shared_ptr<ILevelLocationSettingsDatabase> levelLocationSettingsDatabase);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    // Reads the signal only during the call and stores no reference to it.
    void OnLocationInfoRequested(const SignalLocationInfoRequest& signal);

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<ILevelLocationsService> _levelLocationsService;
    std::shared_ptr<ILevelLocationSettingsDatabase> _levelLocationSettingsDatabase;
    // Holds the request and close subscriptions from Initialize until Dispose.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
