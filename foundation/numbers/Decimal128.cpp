/*
 * Packs a decimal's parts into four words, checking the scale before encoding it.
 */
#include "foundation/numbers/Decimal128.h"

#include "platform/core/Exceptions.h"

namespace tindrel {

Decimal128::Decimal128(uint32_t lo, uint32_t mid, uint32_t hi, bool isNegative, uint8_t scale)
    : _lo(lo), _mid(mid), _hi(hi) {
    if (scale > MaxScale) {
        throw core::ArgumentOutOfRangeException("scale", "Decimal's scale value must be between 0 and 28, inclusive.");
    }
    // Scale 2 gives 0x00020000, and 0x80020000 once the sign is added.
    _flags = static_cast<int32_t>(static_cast<uint32_t>(scale) << ScaleShift);
    // Set even when the integer is zero.
    if (isNegative) _flags |= SignMask;
}

}  // namespace tindrel
