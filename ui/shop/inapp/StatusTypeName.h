#pragma once

#include <array>
#include <string>

#include "foundation/records/StatusType.h"

namespace tindrel {

// The type's own name: the store product key of its membership.
inline std::string StatusTypeName(StatusType type) {
    static constexpr std::array<const char*, 6> Names{"SilverTrial", "Standart", "Silver", "Gold", "Platinum",
                                                      "WeeklySilver"};
    static_assert(Names.size() == static_cast<size_t>(StatusType::WeeklySilver) + 1, "one name per status type");
    const auto index = static_cast<size_t>(type);
    return index < Names.size() ? Names[index] : std::to_string(static_cast<int>(type));
}

}  // namespace tindrel
