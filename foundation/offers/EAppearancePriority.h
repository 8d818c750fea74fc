#pragma once

#include <cstdint>

namespace tindrel {

enum class EAppearancePriority : int32_t {
    Normal = 0,
    High = 1,
    Low = 2,
};

}  // namespace tindrel
