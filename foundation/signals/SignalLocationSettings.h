/*
 * Carries a location's setting and style together, so one signal delivers both.
 */
#pragma once

#include <utility>

#include "foundation/records/LocationSettingVo.h"
#include "foundation/records/LocationStyleVo.h"

namespace tindrel {

// Fired whenever the current location's look is set.
struct SignalLocationSettings {
    tindrel::LocationSettingVo LocationSetting;
    // The member hides the type of the same name inside the struct, so the type needs its
    // tindrel:: qualifier.
    tindrel::LocationStyleVo LocationStyleVo;

    SignalLocationSettings() = default;
    SignalLocationSettings(tindrel::LocationSettingVo locationSetting, tindrel::LocationStyleVo locationStyleVo)
        : LocationSetting(std::move(locationSetting)), LocationStyleVo(std::move(locationStyleVo)) {}
};

}  // namespace tindrel
