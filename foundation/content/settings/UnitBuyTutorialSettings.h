#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/json/Fields.h"

namespace tindrel {

// When the unit-buy tutorial is offered in place of a fast buy.
struct UnitBuyTutorialSettings {
    static constexpr std::string_view TableName = "unit_buy_tutorial_config";
    static std::shared_ptr<UnitBuyTutorialSettings> ReadJson(std::string_view text);

    // Fast buys in a row, since the scene started, after which the tutorial is offered.
    int32_t FastBuyCounter = 0;
    // How many times it may be offered over the player's life.
    int32_t AppearanceCount = 0;
    // It is offered only while the highest unit level is above this.
    int32_t AppearanceLevel = 0;
    // The shop row it points at: the highest unit level minus this.
    int32_t UnitOffset = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("FastBuyCounter", &UnitBuyTutorialSettings::FastBuyCounter),
                            json::Field("AppearanceCount", &UnitBuyTutorialSettings::AppearanceCount),
                            json::Field("AppearanceLevel", &UnitBuyTutorialSettings::AppearanceLevel),
                            json::Field("UnitOffset", &UnitBuyTutorialSettings::UnitOffset));
    }
};

}  // namespace tindrel
