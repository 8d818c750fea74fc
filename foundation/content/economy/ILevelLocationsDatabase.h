#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/LocationVo.h"

namespace tindrel {

// The locations of the map, in order.
class ILevelLocationsDatabase {
public:
    virtual ~ILevelLocationsDatabase() = default;

    virtual const std::vector<LocationVo>& GetLocations() const = 0;
    virtual const LocationVo& GetLocationById(int32_t id) const = 0;
    virtual const LocationVo& GetLastLocation() const = 0;
};

}  // namespace tindrel
