#pragma once

#include <cstdint>

namespace tindrel {

// Clears the board for a new location, keeping the highest unit.
class IProgressResetManager {
public:
    virtual ~IProgressResetManager() = default;
    // Coins are set to the price of a unit of lowerUnitLevel times the reset multiplier.
    virtual void ResetProgress(int32_t lowerUnitLevel) = 0;
};

}  // namespace tindrel
