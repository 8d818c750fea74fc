/*
 * Holds the animation's tuning values as floats, with zero defaults, and maps them to JSON.
 * Nothing here sequences the steps.
 */
#pragma once

#include "platform/json/Fields.h"

namespace tindrel {

// The timings of the animation that opens a location on the map.
struct LocationOpenAnimationSettingVo {
    float TimeBeforeClosingMap = 0.0f;
    float PathDrawingTime = 0.0f;
    // Not named as a time or duration like its neighbours, so do not add it to a total length.
    float LaneSpacing = 0.0f;
    float DurationScrollWithPath = 0.0f;
    float DurationScrollBeforePath = 0.0f;
    // Declared last though it is named for the wait before the path is drawn, so declaration order
    // is not playback order.
    float TimeBeforeDrawingPath = 0.0f;

    static constexpr auto JsonFields() {
        return json::Fields(
            json::Field("TimeBeforeClosingMap", &LocationOpenAnimationSettingVo::TimeBeforeClosingMap),
            json::Field("PathDrawingTime", &LocationOpenAnimationSettingVo::PathDrawingTime),
            json::Field("LaneSpacing", &LocationOpenAnimationSettingVo::LaneSpacing),
            json::Field("DurationScrollWithPath", &LocationOpenAnimationSettingVo::DurationScrollWithPath),
            json::Field("DurationScrollBeforePath", &LocationOpenAnimationSettingVo::DurationScrollBeforePath),
            json::Field("TimeBeforeDrawingPath", &LocationOpenAnimationSettingVo::TimeBeforeDrawingPath));
    }
};

}  // namespace tindrel
