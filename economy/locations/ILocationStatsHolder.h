#pragma once

#include <cstdint>

namespace tindrel {

// What the loading read of the backend's adventure-map statistics.
class ILocationStatsHolder {
public:
    virtual ~ILocationStatsHolder() = default;
    // The player's location level, as the backend keeps it.
    virtual int32_t Level() const = 0;
};

}  // namespace tindrel
