/*
 * Gives the settings of one location by its id, one opening-animation setting shared by all
 * locations, and the number of locations; callers get const references, not copies.
 */
#pragma once

#include <cstdint>

#include "foundation/records/LocationOpenAnimationSettingVo.h"
#include "foundation/records/LocationSettingVo.h"

namespace tindrel {

// Each location's settings, by id.
class ILevelLocationSettingsDatabase {
public:
    virtual ~ILevelLocationSettingsDatabase() = default;

    virtual const LocationSettingVo& GetLocationSettingById(int32_t locationId) const = 0;
    virtual const LocationOpenAnimationSettingVo& GetLocationOpenAnimationSetting() const = 0;
    virtual int32_t GetLocationCount() const = 0;
};

}  // namespace tindrel
