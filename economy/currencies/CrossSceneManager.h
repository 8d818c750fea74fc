#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Keeps the last hard and science balances the backend reported, from start-up on,
// so that balances that arrive before the game scene exists survive until the
// currencies read them at load.
class CrossSceneManager final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus>;

    explicit CrossSceneManager(std::shared_ptr<di::SignalBus> signalBus);

    int64_t HardBalance = 0;
    int64_t ScienceBalance = 0;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
