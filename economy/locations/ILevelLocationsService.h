#pragma once

#include <cstdint>

namespace tindrel {

// When the move to the next level location is offered, and its effect once the
// backend has made it.
class ILevelLocationsService {
public:
    virtual ~ILevelLocationsService() = default;
    // Not at the last location, and some unit reaches the next location's condition.
    virtual bool IsCanTransition() = 0;
    // The backend acknowledged the move: the next location, its multiplier and a progress reset.
    virtual void ConfirmLevelUpLocation() = 0;
    // The lowest unit level the shop offers: the location's condition minus the hidden levels, at least 1.
    virtual int32_t GetLowerUnitLevel() = 0;
};

}  // namespace tindrel
