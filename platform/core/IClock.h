#pragma once

#include <cstdint>

#include "platform/core/DateTime.h"

namespace tindrel::core {

// The device's own idea of the current UTC time. Server time never comes from here.
class IClock {
public:
    virtual ~IClock() = default;

    virtual DateTime UtcNow() const = 0;

    int64_t UnixMilliseconds() const { return UtcNow().ToUnixMilliseconds(); }
    int64_t UtcNowTicks() const { return UtcNow().Ticks(); }
};

}  // namespace tindrel::core
