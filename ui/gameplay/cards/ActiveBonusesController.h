/*
 * Declares the controller that joins the bonus rows to the parameter entities. Callers reach it
 * through IActiveBonusesController and add rows one entity at a time, while the container's hooks
 * start and end the close button's subscription. The other services are used only while a row is
 * being built.
 */
#pragma once

#include <memory>

#include "foundation/records/EParameterType.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "progression/screens/IActiveBonusesController.h"
#include "ui/framework/cards/ActiveBonusesViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class Contexts;
class IIconsDatabase;
class ILocalizationProvider;
class IParameterPercentageTextFormatter;

// The active bonuses pop-up: one row per parameter, each linked to its
// parameter entity so that it follows every change of it.
class ActiveBonusesController final : public UiController<ActiveBonusesView>,
                                      public IActiveBonusesController,
                                      public di::IInitializable,
                                      public di::IDisposeHook {
public:
    using Interfaces = di::Types<IActiveBonusesController>;
    using Deps = di::Inject<ActiveBonusesView, Contexts, di::SignalBus, IIconsDatabase, ILocalizationProvider,
                            IParameterPercentageTextFormatter>;

    ActiveBonusesController(std::shared_ptr<ActiveBonusesView> view, std::shared_ptr<Contexts> contexts,
                            std::shared_ptr<di::SignalBus> signalBus,
                            std::shared_ptr<IIconsDatabase> icons,
                            std::shared_ptr<ILocalizationProvider> localizationProvider,
                            std::shared_ptr<IParameterPercentageTextFormatter> formatter);

    int Order() const override { return 0; }
    void Initialize() override;
    void Dispose() override;

    // Takes the entity by reference and links the new row to it, so the entity is expected to
    // outlive this call.
    void AddItemView(ParameterEntity& entity) override;
    // Rows are never taken out: they follow their parameters for the scene's life.
    void RemoveItemView(EParameterType) {}

private:
    // Supplies the parameter context that each row is linked with.
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    // Formats the row's first value here and is also handed to the row itself, which is why it is
    // shared.
    std::shared_ptr<IParameterPercentageTextFormatter> _formatter;
    // Holds the close button's click subscription until Dispose.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
