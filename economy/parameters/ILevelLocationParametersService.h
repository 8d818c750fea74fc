#pragma once

#include "foundation/records/LocationVo.h"

namespace tindrel {

// Sets the income factor of the current level location on its parameter.
class ILevelLocationParametersService {
public:
    virtual ~ILevelLocationParametersService() = default;
    // Replaces the MapLocationIncomeEarning multiplier with the location's Multiply.
    virtual void SetLevelLocations(const LocationVo& currentLocation) = 0;
};

}  // namespace tindrel
