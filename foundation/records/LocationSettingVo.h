/*
 * Combines a location's map sprite, positions and path in one JSON-mapped record. How the location
 * looks in the game scene is not embedded; only a resource path string is kept for the style.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Sprite.h"
#include "foundation/records/Vector2.h"
#include "platform/json/Fields.h"

namespace tindrel {

// How a location is placed on the map. The island path is kept as its waypoint
// positions.
struct LocationSettingVo {
    int32_t LocationId = 0;
    tindrel::Sprite LocationSprite;
    // One coordinate only, unlike the chest and the waypoints, which have a full Vector2.
    float IslandXPosition = 0.0f;
    tindrel::Vector2 ChestPosition;
    // The order of the points makes the path, so sorting them or dropping duplicates could change
    // its shape. The list may be empty.
    std::vector<tindrel::Vector2> WayPointsPath;
    std::string StyleResourcePath;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("LocationId", &LocationSettingVo::LocationId),
                            json::Field("LocationSprite", &LocationSettingVo::LocationSprite),
                            json::Field("IslandXPosition", &LocationSettingVo::IslandXPosition),
                            json::Field("ChestPosition", &LocationSettingVo::ChestPosition),
                            json::Field("WayPointsPath", &LocationSettingVo::WayPointsPath),
                            json::Field("StyleResourcePath", &LocationSettingVo::StyleResourcePath));
    }
};

}  // namespace tindrel
