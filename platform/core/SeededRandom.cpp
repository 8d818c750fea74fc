#include "platform/core/SeededRandom.h"

#include <algorithm>

namespace tindrel::core {

namespace {

// Value() draws one of 2^24 + 1 evenly spaced floats, so 0 and 1 are both reachable
// and every step is exactly representable.
constexpr uint64_t ValueSteps = (1u << 24);

}  // namespace

SeededRandom::SeededRandom(uint32_t seed) : _engine(seed) {}

SeededRandom::SeededRandom() : _engine(std::random_device{}()) {}

uint64_t SeededRandom::Below(uint64_t bound) {
    // Rejection keeps the draw unbiased: only whole copies of [0, bound) are accepted.
    constexpr uint64_t Span = uint64_t{1} << 32;
    const uint64_t limit = Span - Span % bound;
    uint64_t draw = 0;
    do {
        draw = static_cast<uint64_t>(_engine());
    } while (draw >= limit);
    return draw % bound;
}

float SeededRandom::Value() { return static_cast<float>(Below(ValueSteps + 1)) / static_cast<float>(ValueSteps); }

int SeededRandom::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(span)));
}

float SeededRandom::Range(float min, float max) {
    const float t = Value();
    // This form gives min at t = 0 and max at t = 1 exactly; the clamp keeps
    // rounding in between from stepping outside the ends.
    const float value = (1.0f - t) * min + t * max;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace tindrel::core
