#pragma once

#include <cstdint>
#include <limits>

namespace tindrel {

// Whole seconds from now until end, or -1 once end has passed; in 64-bit integers
// throughout, so distant ends neither lose precision nor wrap.
inline int64_t TimeLeft(int64_t end, int64_t now) {
    if (end < now) return -1;
    int64_t left = 0;
    if (__builtin_sub_overflow(end, now, &left)) return std::numeric_limits<int64_t>::max();
    return left;
}

}  // namespace tindrel
