#include "platform/json/FloatText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tindrel::json {

double ShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    auto written = std::to_chars(text, text + sizeof(text), value);
    if (written.ec != std::errc()) return static_cast<double>(value);
    double shortest = 0.0;
    auto read = std::from_chars(text, written.ptr, shortest);
    // Reading the float's digits as a double and rounding that to a float could
    // in principle land on a neighbour; the exact value is the safe fallback.
    if (read.ec != std::errc() || static_cast<float>(shortest) != value) return static_cast<double>(value);
    return shortest;
}

}  // namespace tindrel::json
