#pragma once

#include <cstdint>

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace tindrel {

// The server-synchronised clock. Timers of the economy are absolute server times,
// so everything that measures them reads this, never the device clock.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    // Server time in milliseconds; 0 until the first time reply.
    virtual const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeMM() const = 0;
    // Server time in whole seconds, moved together with NetworkTimeMM.
    virtual const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeS() const = 0;
    // The engine's duration of the last frame, in seconds.
    virtual float DeltaTime() const = 0;
};

}  // namespace tindrel
