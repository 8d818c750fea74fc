#pragma once

#include <cstdint>

#include "foundation/records/LocationOpenAnimationSettingVo.h"

namespace tindrel {

// Plays the opening of a newly reached location on the map.
class ILevelLocationAnimationController {
public:
    virtual ~ILevelLocationAnimationController() = default;
    virtual void SetLocationLevel(int32_t level) = 0;
    virtual void SetAnimationSetting(const LocationOpenAnimationSettingVo& setting) = 0;
    virtual void PlayAnimationOpenLocation(int32_t level, float locationSpace) = 0;
};

}  // namespace tindrel
