#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/items/HangarLevelVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Hangar counts per player level. Reading refuses an empty table, negative levels
// and levels that do not rise from row to row, so the last row is the top.
class HangarsSettings {
public:
    static constexpr std::string_view TableName = "hangars_config";
    static std::shared_ptr<HangarsSettings> ReadJson(std::string_view text);

    // The level's row; a level beyond the table logs an error and gets the last row,
    // so the board keeps the size it has at the top of the table.
    const HangarLevelVo& Get(int32_t level) const;

    std::vector<HangarLevelVo> Level;

    static constexpr auto JsonFields() { return json::Fields(json::Field("Level", &HangarsSettings::Level)); }
};

}  // namespace tindrel
