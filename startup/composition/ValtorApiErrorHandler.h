#pragma once

#include <memory>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Shows each backend failure that the facade reports generically as one
// gameplay notice: the localized "Error.UnknownErrorInGame" and the code.
class ValtorApiErrorHandler final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, ILocalizationProvider>;

    ValtorApiErrorHandler(std::shared_ptr<di::SignalBus> signalBus,
                          std::shared_ptr<ILocalizationProvider> localizationProvider)
        : _signalBus(std::move(signalBus)), _localizationProvider(std::move(localizationProvider)) {}

    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
