#pragma once

#include <cstdint>

namespace tindrel {

// The player's membership status as the quest rewards see it.
class IStatusManager {
public:
    virtual ~IStatusManager() = default;
    // The reward multiplier of the current status; 1 when the status does not raise task rewards.
    virtual int32_t StatusMultiply() const = 0;
};

}  // namespace tindrel
