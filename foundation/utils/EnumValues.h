#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/items/BoxType.h"
#include "foundation/records/ESwitchableSkillType.h"

namespace tindrel {

// The names of an enumeration's values, for reading them from text. An
// enumeration that is read by name gets a specialisation with its Items.
template <class T>
struct EnumValues;

template <>
struct EnumValues<BoxType> {
    static constexpr std::array<std::pair<std::string_view, BoxType>, 3> Items{{
        {"Simple", BoxType::Simple},
        {"Store", BoxType::Store},
        {"Gold", BoxType::Gold},
    }};
};

template <>
struct EnumValues<ESwitchableSkillType> {
    static constexpr std::array<std::pair<std::string_view, ESwitchableSkillType>, 2> Items{{
        {"None", ESwitchableSkillType::None},
        {"AutoMerge", ESwitchableSkillType::AutoMerge},
    }};
};

// The name of a value, or its number when it has none.
template <class T>
std::string EnumName(T value) {
    for (const auto& [name, item] : EnumValues<T>::Items) {
        if (item == value) return std::string(name);
    }
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
}

}  // namespace tindrel
