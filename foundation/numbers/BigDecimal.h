#pragma once

#include <gmpxx.h>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/numbers/Decimal128.h"
#include "platform/core/Culture.h"

namespace tindrel {

// The integer types a BigDecimal converts from and to: the 8- to 64-bit integers,
// signed or unsigned; not bool and not the character types.
template <typename T>
concept BigDecimalInteger =
    std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool> && !std::same_as<std::remove_cv_t<T>, char> &&
    !std::same_as<std::remove_cv_t<T>, wchar_t> && !std::same_as<std::remove_cv_t<T>, char8_t> &&
    !std::same_as<std::remove_cv_t<T>, char16_t> && !std::same_as<std::remove_cv_t<T>, char32_t>;

// The economy's decimal number: an arbitrary-size integer mantissa and a count of
// decimal digits, value = mantissa / 10^count. Values are never normalised:
// 1.50 and 1.5 compare equal (<, Compare) but are not == (representation).
// +, - and * are exact; / keeps the fewest decimals that represent the quotient
// exactly, at most 100, truncated. Instances are immutable values.
class BigDecimal {
public:
    static const BigDecimal Zero;
    static const BigDecimal One;
    static const BigDecimal MinusOne;

    static constexpr int32_t DoubleMaxScale = 308;
    static constexpr int32_t DecimalMaxScale = 28;
    static constexpr int32_t DecimalScaleMask = 16711680;
    static constexpr int32_t DecimalSignMask = INT32_MIN;

    // The most decimals a quotient keeps.
    static constexpr int32_t MaxDivisionDecimals = 100;

    // The culture's decimal separator, then "."; Parse takes the first that occurs.
    static std::array<std::string, 2> PossibleDecimalSeparators(const core::Culture& culture);
    static const std::string& DecimalSeparator(const core::Culture& culture) { return culture.DecimalSeparator; }

    BigDecimal() = default;
    BigDecimal(mpz_class mantissa, int32_t decimals);
    BigDecimal(const BigDecimal&) = default;
    BigDecimal(BigDecimal&&) noexcept = default;
    BigDecimal& operator=(const BigDecimal&) = default;
    BigDecimal& operator=(BigDecimal&&) noexcept = default;

    BigDecimal(const mpz_class& value);  // NOLINT: implicit, as arithmetic mixes both freely

    template <BigDecimalInteger T>
    BigDecimal(T value)  // NOLINT: implicit from every integer type
        : _bigIntValue(ToMpz(value)) {}

    // The exact value of the binary number (truncated at 100 decimals, which only
    // the smallest subnormals need). NaN and infinities fail (parameter "value").
    BigDecimal(double value);  // NOLINT
    BigDecimal(float value);   // NOLINT: widened to double first

    // Mantissa = the 96-bit integer with the decimal's sign, count = its scale.
    BigDecimal(const Decimal128& value);  // NOLINT

    // The whole part, truncated toward zero.
    explicit operator mpz_class() const { return GetWholePart(); }
    template <BigDecimalInteger T>
    explicit operator T() const {
        return Narrow<T>(GetWholePart());
    }
    explicit operator double() const;
    explicit operator float() const;
    explicit operator Decimal128() const;

    mpz_class GetWholePart() const;
    // Value minus whole part: the sign of the value, its count.
    BigDecimal GetDecimals() const;

    const mpz_class& Mantissa() const { return _bigIntValue; }
    int32_t DecimalCount() const { return decimalCount; }
    int Sign() const { return sgn(_bigIntValue); }

    // Half-to-even rounding to `places` decimals; a value with no more decimals is
    // returned as it is. Negative `places` fails (parameter "places").
    BigDecimal Round(int32_t places) const;

    static BigDecimal Add(const BigDecimal& a, const BigDecimal& b);
    static BigDecimal Subtract(const BigDecimal& a, const BigDecimal& b);
    static BigDecimal Multiply(const BigDecimal& a, const BigDecimal& b);
    static BigDecimal Divide(const BigDecimal& a, const BigDecimal& b);
    static BigDecimal Remainder(const BigDecimal& a, const BigDecimal& b);
    static BigDecimal Negate(const BigDecimal& a);
    static BigDecimal Abs(const BigDecimal& a);
    static BigDecimal Pow(const BigDecimal& baseValue, const mpz_class& exponent);
    static BigDecimal Max(const BigDecimal& l, const BigDecimal& r);
    static BigDecimal Min(const BigDecimal& l, const BigDecimal& r);

    // The sign of a - b: compares values, not representations.
    static int Compare(const BigDecimal& a, const BigDecimal& b);
    int CompareTo(const BigDecimal& other) const { return Compare(*this, other); }

    // Same mantissa and same count.
    bool Equals(const BigDecimal& other) const;
    int32_t GetHashCode() const;

    std::string ToString(const core::Culture& culture = core::Culture::Invariant()) const;

    static BigDecimal Parse(std::string_view text, const core::Culture& culture = core::Culture::Invariant());
    static bool TryParse(std::string_view text, BigDecimal& value,
                         const core::Culture& culture = core::Culture::Invariant());

    friend BigDecimal operator+(const BigDecimal& a, const BigDecimal& b) { return Add(a, b); }
    friend BigDecimal operator-(const BigDecimal& a, const BigDecimal& b) { return Subtract(a, b); }
    friend BigDecimal operator*(const BigDecimal& a, const BigDecimal& b) { return Multiply(a, b); }
    friend BigDecimal operator/(const BigDecimal& a, const BigDecimal& b) { return Divide(a, b); }
    friend BigDecimal operator%(const BigDecimal& a, const BigDecimal& b) { return Remainder(a, b); }
    friend BigDecimal operator-(const BigDecimal& a) { return Negate(a); }
    friend BigDecimal operator+(const BigDecimal& a) { return a; }

    BigDecimal& operator+=(const BigDecimal& b) { return *this = Add(*this, b); }
    BigDecimal& operator-=(const BigDecimal& b) { return *this = Subtract(*this, b); }
    BigDecimal& operator*=(const BigDecimal& b) { return *this = Multiply(*this, b); }
    BigDecimal& operator/=(const BigDecimal& b) { return *this = Divide(*this, b); }
    BigDecimal& operator++() { return *this = Add(*this, One); }
    BigDecimal& operator--() { return *this = Subtract(*this, One); }
    BigDecimal operator++(int) {
        BigDecimal old = *this;
        ++*this;
        return old;
    }
    BigDecimal operator--(int) {
        BigDecimal old = *this;
        --*this;
        return old;
    }

    friend bool operator==(const BigDecimal& a, const BigDecimal& b) { return a.Equals(b); }
    friend bool operator!=(const BigDecimal& a, const BigDecimal& b) { return !a.Equals(b); }
    friend bool operator<(const BigDecimal& a, const BigDecimal& b) { return Compare(a, b) < 0; }
    friend bool operator<=(const BigDecimal& a, const BigDecimal& b) { return Compare(a, b) <= 0; }
    friend bool operator>(const BigDecimal& a, const BigDecimal& b) { return Compare(a, b) > 0; }
    friend bool operator>=(const BigDecimal& a, const BigDecimal& b) { return Compare(a, b) >= 0; }

private:
    static_assert(sizeof(long) == 8, "the integer conversions assume a 64-bit long");

    template <BigDecimalInteger T>
    static mpz_class ToMpz(T value) {
        if constexpr (std::is_signed_v<T>) {
            return mpz_class(static_cast<long>(value));
        } else {
            return mpz_class(static_cast<unsigned long>(value));
        }
    }

    template <BigDecimalInteger T>
    static T Narrow(const mpz_class& whole) {
        if constexpr (std::is_signed_v<T>) {
            if (!mpz_fits_slong_p(whole.get_mpz_t())) ThrowOverflow();
            const long v = mpz_get_si(whole.get_mpz_t());
            if (v < static_cast<long>(std::numeric_limits<T>::min()) ||
                v > static_cast<long>(std::numeric_limits<T>::max())) {
                ThrowOverflow();
            }
            return static_cast<T>(v);
        } else {
            if (!mpz_fits_ulong_p(whole.get_mpz_t())) ThrowOverflow();
            const unsigned long v = mpz_get_ui(whole.get_mpz_t());
            if (v > static_cast<unsigned long>(std::numeric_limits<T>::max())) ThrowOverflow();
            return static_cast<T>(v);
        }
    }

    [[noreturn]] static void ThrowOverflow();

    BigDecimal TrimDecimals() const;

    mpz_class _bigIntValue;
    int32_t decimalCount = 0;
};

inline const BigDecimal BigDecimal::Zero{};
inline const BigDecimal BigDecimal::One{mpz_class(1), 0};
inline const BigDecimal BigDecimal::MinusOne{mpz_class(-1), 0};

}  // namespace tindrel

template <>
struct std::hash<tindrel::BigDecimal> {
    size_t operator()(const tindrel::BigDecimal& value) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(value.GetHashCode()));
    }
};
