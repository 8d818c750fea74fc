#pragma once

#include <string_view>

namespace tindrel::engine {

// Opens an address in the system's browser or in the app that handles it.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    // Only http and https addresses are opened; anything else is refused and
    // logged. True when the address was handed on.
    virtual bool OpenURL(std::string_view url) = 0;
};

}  // namespace tindrel::engine
