#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class LoadLevelService;

// Reports a scene change that stopped on a failed step to the start's failure
// report (SignalStartFailed: the step and its reason, for the log, not for the
// player). The player's notice is the scenes' LoadingFailureWindow, whose
// buttons are LoadLevelService's RetryLoading and LoadMenu.
class LoadingFailureNotice final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, LoadLevelService>;

    LoadingFailureNotice(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<LoadLevelService> loadLevelService);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<LoadLevelService> _loadLevelService;
    rx::Disposable _subscription;
};

}  // namespace tindrel
