#pragma once

#include <cstdint>

#include "ui/framework/helpers/TintType.h"

namespace tindrel {

// A colour of one byte per channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

// The tints of unit images: Working while a unit is dragged out of its hangar
// or a dragged unit hovers over it, Default to restore it.
class ItemTint {
public:
    // A value outside the table fails with "[ItemTint] There is no such tint type: " and its name.
    static Color32 Get(TintType type);

    static Color32 Working() { return Get(TintType::Working); }
    static Color32 Default() { return Get(TintType::Default); }
};

}  // namespace tindrel
