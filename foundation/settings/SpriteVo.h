/*
 * Ties a unit level to its two sprites and trail gradient, as a row mapped to JSON.
 */
#pragma once

#include <cstdint>

#include "foundation/records/Gradient.h"
#include "foundation/records/Sprite.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The look of one unit level.
struct SpriteVo {
    // Kept apart from Level, so don't use one in place of the other; this row does not tie their
    // values together.
    int32_t Index = 0;
    int32_t Level = 0;
    // Qualified because the member bears the type's own name.
    tindrel::Sprite Sprite;
    tindrel::Sprite SpriteTop;
    tindrel::Gradient TrailColor;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Index", &SpriteVo::Index),
                            json::Field("Level", &SpriteVo::Level),
                            json::Field("Sprite", &SpriteVo::Sprite),
                            json::Field("SpriteTop", &SpriteVo::SpriteTop),
                            json::Field("TrailColor", &SpriteVo::TrailColor));
    }
};

}  // namespace tindrel
