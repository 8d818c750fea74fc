/*
 * Bundles two sprites and two colours for a location. It has no location id, so whoever holds it
 * must know which location it belongs to.
 */
#pragma once

#include "foundation/records/Color.h"
#include "foundation/records/Sprite.h"
#include "platform/json/Fields.h"

namespace tindrel {

// How a location looks in the game scene: backgrounds and track colours.
struct LocationStyleVo {
    tindrel::Sprite GameLocationBackground;
    tindrel::Sprite GameLocationHangar;
    // Color defaults to zero in all four channels, alpha included, so an unset colour is fully
    // transparent, not opaque black.
    tindrel::Color TrackPlaceColor;
    tindrel::Color FinishColor;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("GameLocationBackground", &LocationStyleVo::GameLocationBackground),
                            json::Field("GameLocationHangar", &LocationStyleVo::GameLocationHangar),
                            json::Field("TrackPlaceColor", &LocationStyleVo::TrackPlaceColor),
                            json::Field("FinishColor", &LocationStyleVo::FinishColor));
    }
};

}  // namespace tindrel
