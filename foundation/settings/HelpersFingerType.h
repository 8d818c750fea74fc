#pragma once

#include <cstdint>

namespace tindrel {

// Hint kinds of the helper finger, one bit each (None included), so a set
// of kinds is their bitwise union.
enum class HelpersFingerType : int32_t {
    None = 1,
    Merge = 2,
    Trashbin = 4,
    Track = 8,
    Buy = 16,
};

constexpr HelpersFingerType operator|(HelpersFingerType a, HelpersFingerType b) {
    return static_cast<HelpersFingerType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr HelpersFingerType operator&(HelpersFingerType a, HelpersFingerType b) {
    return static_cast<HelpersFingerType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

}  // namespace tindrel
