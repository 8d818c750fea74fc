#pragma once

#include <memory>

#include "foundation/storage/IDataService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class IUnlinkDeviceService {
public:
    virtual ~IUnlinkDeviceService() = default;
};

// When the backend no longer knows this device (a token validation failing with
// NoDeviceId), every stored preference goes, so the next start is a first start.
class UnlinkDeviceService final : public IUnlinkDeviceService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IDataService>;

    UnlinkDeviceService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IDataService> dataService)
        : _signalBus(std::move(signalBus)), _dataService(std::move(dataService)) {}

    void Initialize() override;
    void Dispose() override { _subscription.Dispose(); }

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IDataService> _dataService;
    rx::Disposable _subscription;
};

}  // namespace tindrel
