#pragma once

#include <functional>
#include <string>

namespace tindrel::sdk {

// The device's advertising identifier, as the operating system hands it out.
class IAdvertisingIdentifier {
public:
    using Callback = std::function<void(const std::string& identifier, bool trackingEnabled, const std::string& message)>;

    virtual ~IAdvertisingIdentifier() = default;
    // The answer comes later, on a thread of the system's choosing.
    virtual void RequestAdvertisingIdentifier(Callback callback) = 0;
};

}  // namespace tindrel::sdk
