#pragma once

#include <cstdint>

namespace tindrel {

// The most decimals a BigDecimal read from a save, a content table or a
// downloaded config may carry. The first addition aligns both operands to the
// larger count, costing time and memory in proportion to it, so a count read
// from outside is bounded. Division keeps at most 100 decimals; 1,000 leaves
// room for products of several such results, and aligning to it costs a
// mantissa of a few kilobits.
inline constexpr int32_t MaxStoredDecimalCount = 1000;

constexpr bool IsStoredDecimalCountValid(int32_t count) { return count >= 0 && count <= MaxStoredDecimalCount; }

}  // namespace tindrel
