/*
 * Keeps the box chances as plain rows read from JSON, with a lookup by box type on top.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/items/BoxType.h"
#include "foundation/records/BoxChanceVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The level chances of each kind of box.
class BoxesChances {
public:
    static constexpr std::string_view TableName = "boxes_chances_config";
    static std::shared_ptr<BoxesChances> ReadJson(std::string_view text);

    const BoxChanceVo& GetBoxChance(BoxType type) const;

    // Open to callers for changes; adding or removing rows can invalidate references obtained from
    // GetBoxChance.
    std::vector<BoxChanceVo> Boxes;

    static constexpr auto JsonFields() { return json::Fields(json::Field("Boxes", &BoxesChances::Boxes)); }
};

}  // namespace tindrel
