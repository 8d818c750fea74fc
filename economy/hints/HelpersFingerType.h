#pragma once

#include <cstdint>

namespace tindrel {

// Kinds of hint, as flags.
enum class HelpersFingerType : int32_t {
    None = 1,
    Merge = 2,
    Trashbin = 4,
    Track = 8,
    Buy = 16,
};

constexpr bool Contains(HelpersFingerType set, HelpersFingerType type) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(type)) != 0;
}

}  // namespace tindrel
