#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tindrel {

// Identifier of one item instance (unit, box, skill, jackpot record). New values
// come from the unique-id generator; restored ones keep their saved value.
class Uid {
public:
    // The identifier that means no item.
    static const Uid Empty;

    constexpr Uid() = default;
    constexpr explicit Uid(int32_t value) : _value(value) {}

    constexpr explicit operator int32_t() const { return _value; }

    constexpr bool Equals(Uid other) const { return _value == other._value; }
    constexpr int32_t GetHashCode() const { return _value; }

    // "Uid #42"; Empty prints as "Uid #-1".
    std::string ToString() const;

    friend constexpr bool operator==(Uid a, Uid b) { return a._value == b._value; }
    friend constexpr bool operator!=(Uid a, Uid b) { return a._value != b._value; }

private:
    int32_t _value = 0;
};

inline constexpr Uid Uid::Empty{-1};

}  // namespace tindrel

template <>
struct std::hash<tindrel::Uid> {
    size_t operator()(tindrel::Uid uid) const noexcept { return std::hash<int32_t>{}(uid.GetHashCode()); }
};
