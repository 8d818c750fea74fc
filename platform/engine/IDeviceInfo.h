#pragma once

#include <string>

#include "platform/engine/SystemLanguage.h"

namespace tindrel::engine {

// What the game knows about the device it runs on.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    // This device's identifier for the game: 32 lower-case hexadecimal digits
    // (128 random bits), the same on every run for the same user. Throws
    // core::Exception when it can be neither read nor stored.
    virtual std::string DeviceUniqueIdentifier() = 0;
    virtual SystemLanguage Language() const = 0;
    // The operating system's name, such as "Linux".
    virtual std::string PlatformName() const = 0;
};

}  // namespace tindrel::engine
