#pragma once

#include <array>
#include <cstdint>

namespace tindrel {

// A 128-bit decimal as BigDecimal converts to and from it: a 96-bit
// unsigned integer, a sign and a power-of-ten scale of 0 to 28
// (value = integer / 10^scale). Packed as three 32-bit words, low first, and a
// flags word holding the scale in bits 16-23 and the sign in bit 31. Only the
// representation is kept here; arithmetic happens in BigDecimal.
class Decimal128 {
public:
    static constexpr int32_t ScaleMask = 0x00FF0000;
    static constexpr int32_t SignMask = INT32_MIN;
    static constexpr int ScaleShift = 16;
    static constexpr int MaxScale = 28;

    // Zero.
    constexpr Decimal128() = default;

    // Fails with an argument-out-of-range error (parameter "scale") above 28.
    Decimal128(uint32_t lo, uint32_t mid, uint32_t hi, bool isNegative, uint8_t scale);

    // The four words as someone else packed them, unchecked: BigDecimal refuses
    // words that are not a valid decimal.
    static constexpr Decimal128 FromBits(const std::array<int32_t, 4>& bits) {
        Decimal128 d;
        d._lo = static_cast<uint32_t>(bits[0]);
        d._mid = static_cast<uint32_t>(bits[1]);
        d._hi = static_cast<uint32_t>(bits[2]);
        d._flags = bits[3];
        return d;
    }

    constexpr std::array<int32_t, 4> GetBits() const {
        return {static_cast<int32_t>(_lo), static_cast<int32_t>(_mid), static_cast<int32_t>(_hi), _flags};
    }

    constexpr uint32_t Lo() const { return _lo; }
    constexpr uint32_t Mid() const { return _mid; }
    constexpr uint32_t Hi() const { return _hi; }
    constexpr int32_t Flags() const { return _flags; }
    constexpr int Scale() const { return (_flags & ScaleMask) >> ScaleShift; }
    constexpr bool IsNegative() const { return (_flags & SignMask) != 0; }

private:
    uint32_t _lo = 0;
    uint32_t _mid = 0;
    uint32_t _hi = 0;
    int32_t _flags = 0;
};

}  // namespace tindrel
