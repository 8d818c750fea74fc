#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class LoadLevelService;
class ILocalizationProvider;

// Shows the player that a scene change stopped on a failed step: a notice
// whose buttons are LoadLevelService's RetryLoading and LoadMenu. The step and
// its reason go to the log and to the start's failure report, not to the player.
class LoadingFailureNotice final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, LoadLevelService, ILocalizationProvider>;

    LoadingFailureNotice(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<LoadLevelService> loadLevelService,
                         std::shared_ptr<ILocalizationProvider> localizationProvider);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<LoadLevelService> _loadLevelService;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    rx::Disposable _subscription;
};

}  // namespace tindrel
