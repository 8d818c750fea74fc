#pragma once

#include <memory>

#include "foundation/interfaces/ILoadLevelService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Leaves the game for the menu when the backend no longer knows this device.
class GameUnlinkDeviceService final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, ILoadLevelService>;

    GameUnlinkDeviceService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<ILoadLevelService> loadLevelService);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ILoadLevelService> _loadLevelService;
    rx::Disposable _disposable;
};

}  // namespace tindrel
