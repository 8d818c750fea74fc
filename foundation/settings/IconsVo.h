/*
 * Pairs a name with a sprite and maps both to JSON.
 */
#pragma once

#include <string>

#include "foundation/records/Sprite.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One named icon.
struct IconsVo {
    std::string Name;
    // The type is qualified because the member takes the same name, which would otherwise clash
    // inside the struct.
    tindrel::Sprite Sprite;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Name", &IconsVo::Name),
                            json::Field("Sprite", &IconsVo::Sprite));
    }
};

}  // namespace tindrel
