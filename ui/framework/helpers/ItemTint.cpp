#include "ui/framework/helpers/ItemTint.h"

#include <string>
#include <utility>

#include "platform/core/Throw.h"

namespace tindrel {

namespace {

constexpr std::pair<TintType, Color32> Tints[] = {
    {TintType::Working, {55, 100, 150, 180}},
    {TintType::Default, {255, 255, 255, 255}},
};

}  // namespace

Color32 ItemTint::Get(TintType type) {
    for (const auto& [key, color] : Tints) {
        if (key == type) return color;
    }
    // An enumeration value without a name of its own reads as its number.
    core::ThrowKeyNotFoundException("[ItemTint] There is no such tint type: " + std::to_string(static_cast<int>(type)));
}

}  // namespace tindrel
