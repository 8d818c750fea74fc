#pragma once

#include <string>

namespace tindrel {

// The devices that get the testers' options.
class ITesterDeviceIdDatabase {
public:
    virtual ~ITesterDeviceIdDatabase() = default;

    // Whether the device identifier is one of the testers' (exact text).
    virtual bool IsTestDevice(const std::string& deviceId) const = 0;
};

}  // namespace tindrel
