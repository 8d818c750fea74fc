/*
 * Maps a unit level to a row that carries two sprites, read from one JSON array.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/records/Sprite.h"
#include "foundation/settings/SpriteVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The looks of units by level.
class SpriteUnitsDatabase {
public:
    static constexpr std::string_view TableName = "sprite_units_config";
    static std::shared_ptr<SpriteUnitsDatabase> ReadJson(std::string_view text);

    const Sprite& Get(int32_t level) const;
    const Sprite& GetTopSprite(int32_t level) const;
    const SpriteVo& GetModel(int32_t level) const;

    // Open to direct change, while the getters return references into it: adding or removing rows
    // can leave earlier results dangling. Row order matters only when two rows share a level,
    // since the first wins.
    std::vector<SpriteVo> Sprites;

    static constexpr auto JsonFields() { return json::Fields(json::Field("Sprites", &SpriteUnitsDatabase::Sprites)); }
};

}  // namespace tindrel
