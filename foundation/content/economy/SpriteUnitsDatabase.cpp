/*
 * Reads the unit sprites and finds them by level; both sprite getters go through GetModel, so a
 * missing level fails the same way for each.
 */
#include "foundation/content/economy/SpriteUnitsDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Format.h"

namespace tindrel {

const SpriteVo& SpriteUnitsDatabase::GetModel(int32_t level) const {
    // Matches the level exactly and does not fall back to a nearby one: with rows for 1 and 3,
    // level 2 throws.
    const SpriteVo* row = FindFirst(Sprites, [&](const SpriteVo& r) { return r.Level == level; });
    if (row == nullptr) ThrowContentMiss(core::Format("[SpriteUnitsDatabase] There is no Sprite with level: {0}", {level}));
    return *row;
}

const Sprite& SpriteUnitsDatabase::Get(int32_t level) const { return GetModel(level).Sprite; }

const Sprite& SpriteUnitsDatabase::GetTopSprite(int32_t level) const { return GetModel(level).SpriteTop; }

std::shared_ptr<SpriteUnitsDatabase> SpriteUnitsDatabase::ReadJson(std::string_view text) {
    return ReadTable<SpriteUnitsDatabase>(text);
}

}  // namespace tindrel
