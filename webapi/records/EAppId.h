#pragma once

#include <cstdint>

namespace tindrel {

// The platform's applications a referred player can come from.
enum class EAppId : std::int32_t {
    EAppId_Tindrel = 3,
    EAppId_Morvane = 5,
    EAppId_Skarn = 8,
};

}  // namespace tindrel
