#pragma once

#include <memory>
#include <string>

#include "platform/di/Inject.h"
#include "platform/engine/IDeviceInfo.h"

namespace tindrel {

// The device's unique identifier for the game's own uses (purchase analytics,
// the tester-device check, the profile screen). The device login reads the
// same identifier. A service rather than a static routine, so that the device
// it reads from is the injected one.
class UniqueDeviceIdentifierWrapper {
public:
    using Deps = di::Inject<engine::IDeviceInfo>;

    explicit UniqueDeviceIdentifierWrapper(std::shared_ptr<engine::IDeviceInfo> deviceInfo)
        : _deviceInfo(std::move(deviceInfo)) {}

    std::string GetUDI() const { return _deviceInfo->DeviceUniqueIdentifier(); }

private:
    std::shared_ptr<engine::IDeviceInfo> _deviceInfo;
};

}  // namespace tindrel
