#include "foundation/numbers/BigDecimal.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "foundation/numbers/BigIntegerText.h"
#include "foundation/numbers/PowerOfTen.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

namespace {

constexpr int DoubleMantissaBits = 53;
constexpr int DoubleMinExponent = -1074;  // exponent of the smallest subnormal

// Counts are 32-bit; sums and products of counts that leave that range would
// silently wrap, so they fail instead.
int32_t CheckedCount(int64_t count) {
    if (count < std::numeric_limits<int32_t>::min() || count > std::numeric_limits<int32_t>::max()) {
        throw core::OverflowException();
    }
    return static_cast<int32_t>(count);
}

size_t BitLength(const mpz_class& magnitude) {
    return sgn(magnitude) == 0 ? 0 : mpz_sizeinbase(magnitude.get_mpz_t(), 2);
}

// n / d correctly rounded to the nearest double (ties to even), d > 0. Infinity
// past the largest double, a signed zero below half the smallest subnormal.
double RatioToDouble(const mpz_class& n, const mpz_class& d) {
    const int sign = sgn(n);
    if (sign == 0) return 0.0;
    mpz_class num = abs(n);
    const int64_t bn = static_cast<int64_t>(BitLength(num));
    const int64_t bd = static_cast<int64_t>(BitLength(d));
    // n / d lies in (2^(bn - bd - 1), 2^(bn - bd + 1)).
    if (bn - bd - 1 >= 1024) return sign < 0 ? -HUGE_VAL : HUGE_VAL;
    if (bn - bd + 1 <= DoubleMinExponent - 1) return sign < 0 ? -0.0 : 0.0;

    // A quotient of 55 or 56 bits leaves two rounding bits beyond the 53 kept.
    const int64_t e = bn - bd - (DoubleMantissaBits + 2);
    mpz_class q;
    mpz_class r;
    if (e >= 0) {
        mpz_class den;
        mpz_mul_2exp(den.get_mpz_t(), d.get_mpz_t(), static_cast<mp_bitcnt_t>(e));
        mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    } else {
        mpz_mul_2exp(num.get_mpz_t(), num.get_mpz_t(), static_cast<mp_bitcnt_t>(-e));
        mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), num.get_mpz_t(), d.get_mpz_t());
    }
    const bool sticky = sgn(r) != 0;

    // Keep 53 bits, fewer where the result is subnormal.
    int64_t drop = static_cast<int64_t>(BitLength(q)) - DoubleMantissaBits;
    if (e + drop < DoubleMinExponent) drop = DoubleMinExponent - e;
    mpz_class kept;
    mpz_class rest;
    mpz_fdiv_q_2exp(kept.get_mpz_t(), q.get_mpz_t(), static_cast<mp_bitcnt_t>(drop));
    mpz_fdiv_r_2exp(rest.get_mpz_t(), q.get_mpz_t(), static_cast<mp_bitcnt_t>(drop));
    mpz_class half;
    mpz_setbit(half.get_mpz_t(), static_cast<mp_bitcnt_t>(drop - 1));
    const int toHalf = cmp(rest, half);
    const bool roundUp = toHalf > 0 || (toHalf == 0 && (sticky || mpz_odd_p(kept.get_mpz_t())));
    if (roundUp) kept += 1;

    // At most 2^53, so exact as a double; ldexp gives infinity on overflow.
    const double magnitude = std::ldexp(static_cast<double>(mpz_get_ui(kept.get_mpz_t())), static_cast<int>(e + drop));
    return sign < 0 ? -magnitude : magnitude;
}

double IntegerToDouble(const mpz_class& n) {
    if (BitLength(abs(n)) <= DoubleMantissaBits) return mpz_get_d(n.get_mpz_t());  // exact
    static const mpz_class one = 1;
    return RatioToDouble(n, one);
}

const std::array<double, BigDecimal::DoubleMaxScale + 1>& DoublePowersOfTen() {
    static const auto table = [] {
        std::array<double, BigDecimal::DoubleMaxScale + 1> powers{};
        mpz_class scratch;
        for (uint32_t i = 0; i < powers.size(); ++i) powers[i] = IntegerToDouble(PowerOfTen(i, scratch));
        return powers;
    }();
    return table;
}

// The largest double as an integer.
const mpz_class& DoubleMaxValue() {
    static const mpz_class max = [] {
        mpz_class v;
        mpz_set_d(v.get_mpz_t(), std::numeric_limits<double>::max());
        return v;
    }();
    return max;
}

// 2^96 - 1, the largest 96-bit decimal integer.
const mpz_class& DecimalMaxValue() {
    static const mpz_class max = [] {
        mpz_class v;
        mpz_setbit(v.get_mpz_t(), 96);
        return mpz_class(v - 1);
    }();
    return max;
}

const mpz_class& Five() {
    static const mpz_class five = 5;
    return five;
}

// Number of factors 5 of a non-zero integer.
unsigned long FactorsOfFive(const mpz_class& x) {
    if (!mpz_divisible_ui_p(x.get_mpz_t(), 5)) return 0;
    mpz_class rest;
    return mpz_remove(rest.get_mpz_t(), x.get_mpz_t(), Five().get_mpz_t());
}

// A value as n / 10^c with c >= 0 (a negative count is a power of ten on the mantissa).
struct Ratio {
    mpz_class Numerator;
    uint32_t Scale = 0;
};

Ratio AsRatio(const mpz_class& mantissa, int32_t count) {
    Ratio ratio;
    if (count >= 0) {
        ratio.Numerator = mantissa;
        ratio.Scale = static_cast<uint32_t>(count);
    } else {
        MultiplyByPowerOfTen(ratio.Numerator, mantissa, static_cast<uint32_t>(-static_cast<int64_t>(count)));
    }
    return ratio;
}

Decimal128 PackDecimal(const mpz_class& value, uint32_t scale) {
    const mpz_class magnitude = abs(value);
    uint32_t words[3] = {0, 0, 0};
    size_t written = 0;
    mpz_export(words, &written, -1, sizeof(uint32_t), 0, 0, magnitude.get_mpz_t());
    return Decimal128(words[0], words[1], words[2], sgn(value) < 0, static_cast<uint8_t>(scale));
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Trailing decimal zeros of a mantissa, at most `limit`: min(factors of 2, factors
// of 5), found without dividing by ten step by step. Zero has as many as allowed.
uint32_t TrailingZeros(const mpz_class& mantissa, int64_t limit) {
    if (limit <= 0) return 0;
    if (sgn(mantissa) == 0) return static_cast<uint32_t>(limit);
    const auto twos = static_cast<int64_t>(mpz_scan1(mantissa.get_mpz_t(), 0));
    const int64_t bound = std::min(twos, limit);
    if (bound == 0) return 0;
    return static_cast<uint32_t>(std::min(bound, static_cast<int64_t>(FactorsOfFive(mantissa))));
}

// The mantissa with its trailing decimal zeros removed (count kept >= 0). Returns
// the mantissa itself when there is nothing to remove, else `storage`.
const mpz_class& Trimmed(const mpz_class& mantissa, int32_t count, mpz_class& storage, int32_t& trimmedCount) {
    const uint32_t zeros = TrailingZeros(mantissa, count);
    trimmedCount = count - static_cast<int32_t>(zeros);
    if (zeros == 0) return mantissa;
    if (sgn(mantissa) == 0) {
        storage = 0;
    } else {
        mpz_class scratch;
        mpz_divexact(storage.get_mpz_t(), mantissa.get_mpz_t(), PowerOfTen(zeros, scratch).get_mpz_t());
    }
    return storage;
}

// value * 10^n, or `value` itself when n is 0.
const mpz_class& Scaled(const mpz_class& value, uint32_t n, mpz_class& storage) {
    if (n == 0) return value;
    MultiplyByPowerOfTen(storage, value, n);
    return storage;
}

}  // namespace

std::array<std::string, 2> BigDecimal::PossibleDecimalSeparators(const core::Culture& culture) {
    return {culture.DecimalSeparator, "."};
}

BigDecimal::BigDecimal(mpz_class mantissa, int32_t decimals)
    : _bigIntValue(std::move(mantissa)), decimalCount(decimals) {}

BigDecimal::BigDecimal(const mpz_class& value) : _bigIntValue(value) {}

BigDecimal::BigDecimal(double value) {
    if (std::isnan(value)) throw core::ArgumentException("Argument is not a number", "value");
    if (std::isinf(value)) throw core::ArgumentException("Argument is infinity", "value");

    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const uint64_t biased = (bits >> 52) & 0x7FF;
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (biased == 0 && fraction == 0) return;  // either zero

    const uint64_t m = biased > 0 ? fraction | (uint64_t{1} << 52) : fraction;
    const int64_t e = biased > 0 ? static_cast<int64_t>(biased) - 1075 : -1074;

    mpz_class mantissa(static_cast<unsigned long>(m));
    if (e >= 0) {
        mpz_mul_2exp(mantissa.get_mpz_t(), mantissa.get_mpz_t(), static_cast<mp_bitcnt_t>(e));
    } else {
        // m / 2^-e has as many decimals as it has fractional bits: m * 10^k / 2^-e
        // is exact for k = those bits, and (m * 5^k) >> (-e - k) computes it.
        const int64_t fractionalBits = -e - std::countr_zero(m);
        if (fractionalBits <= 0) {
            mpz_fdiv_q_2exp(mantissa.get_mpz_t(), mantissa.get_mpz_t(), static_cast<mp_bitcnt_t>(-e));
        } else {
            const int64_t k = std::min<int64_t>(fractionalBits, MaxDivisionDecimals);
            mpz_class five;
            mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(k));
            mantissa *= five;
            mpz_fdiv_q_2exp(mantissa.get_mpz_t(), mantissa.get_mpz_t(), static_cast<mp_bitcnt_t>(-e - k));
            decimalCount = static_cast<int32_t>(k);
        }
    }
    if (negative) mpz_neg(mantissa.get_mpz_t(), mantissa.get_mpz_t());
    _bigIntValue = std::move(mantissa);
}

BigDecimal::BigDecimal(float value) : BigDecimal(static_cast<double>(value)) {}

BigDecimal::BigDecimal(const Decimal128& value) {
    const int32_t flags = value.Flags();
    const int scale = (flags & DecimalScaleMask) >> 16;
    if ((flags & ~(DecimalScaleMask | DecimalSignMask)) != 0 || scale > DecimalMaxScale) {
        throw core::ArgumentException("invalid Decimal");
    }
    const uint32_t words[3] = {value.Lo(), value.Mid(), value.Hi()};
    mpz_import(_bigIntValue.get_mpz_t(), 3, -1, sizeof(uint32_t), 0, 0, words);
    if (value.IsNegative()) mpz_neg(_bigIntValue.get_mpz_t(), _bigIntValue.get_mpz_t());
    decimalCount = scale;
}

void BigDecimal::ThrowOverflow() { throw core::OverflowException(); }

mpz_class BigDecimal::GetWholePart() const {
    if (decimalCount == 0) return _bigIntValue;
    mpz_class whole;
    if (decimalCount > 0) {
        DivideByPowerOfTen(whole, _bigIntValue, static_cast<uint32_t>(decimalCount));
    } else {
        MultiplyByPowerOfTen(whole, _bigIntValue, static_cast<uint32_t>(-static_cast<int64_t>(decimalCount)));
    }
    return whole;
}

BigDecimal BigDecimal::GetDecimals() const {
    if (decimalCount <= 0) return BigDecimal(mpz_class(0), 0);
    mpz_class scratch;
    mpz_class rest;
    mpz_tdiv_r(rest.get_mpz_t(), _bigIntValue.get_mpz_t(),
               PowerOfTen(static_cast<uint32_t>(decimalCount), scratch).get_mpz_t());
    return BigDecimal(std::move(rest), decimalCount);
}

BigDecimal::operator double() const {
    const Ratio ratio = AsRatio(_bigIntValue, decimalCount);
    if (ratio.Scale <= static_cast<uint32_t>(DoubleMaxScale) && mpz_cmpabs(ratio.Numerator.get_mpz_t(), DoubleMaxValue().get_mpz_t()) <= 0) {
        return IntegerToDouble(ratio.Numerator) / DoublePowersOfTen()[ratio.Scale];
    }
    // Beyond the double's range the two halves no longer fit a double each; the
    // exact ratio is rounded once instead.
    mpz_class scratch;
    return RatioToDouble(ratio.Numerator, PowerOfTen(ratio.Scale, scratch));
}

BigDecimal::operator float() const { return static_cast<float>(static_cast<double>(*this)); }

BigDecimal::operator Decimal128() const {
    const Ratio ratio = AsRatio(_bigIntValue, decimalCount);
    if (ratio.Scale <= static_cast<uint32_t>(DecimalMaxScale) && mpz_cmpabs(ratio.Numerator.get_mpz_t(), DecimalMaxValue().get_mpz_t()) <= 0) {
        // Both halves fit the decimal, and so does their quotient, exactly: the
        // decimal division gives it with the fewest decimals that hold it.
        const BigDecimal exact = BigDecimal(ratio.Numerator, static_cast<int32_t>(ratio.Scale)).TrimDecimals();
        return PackDecimal(exact._bigIntValue, static_cast<uint32_t>(exact.decimalCount));
    }

    // t = value * 10^28 truncated, then as many of those 28 decimals as fit 96 bits.
    mpz_class t;
    if (ratio.Scale >= static_cast<uint32_t>(DecimalMaxScale)) {
        DivideByPowerOfTen(t, ratio.Numerator, ratio.Scale - DecimalMaxScale);
    } else {
        MultiplyByPowerOfTen(t, ratio.Numerator, DecimalMaxScale - ratio.Scale);
    }
    if (sgn(t) == 0) return Decimal128();
    const size_t bits = BitLength(abs(t));
    // |t| >= 2^(bits-1), so fewer than (bits - 97) * log10(2) divisions by ten
    // cannot bring it below 2^96; start there and step up.
    uint32_t drop = bits > 97 ? static_cast<uint32_t>(static_cast<double>(bits - 97) * 0.30102999566398114) : 0;
    mpz_class reduced;
    for (;; ++drop) {
        if (drop > static_cast<uint32_t>(DecimalMaxScale)) {
            throw core::OverflowException("Value was either too large or too small for a Decimal.");
        }
        DivideByPowerOfTen(reduced, t, drop);
        if (mpz_cmpabs(reduced.get_mpz_t(), DecimalMaxValue().get_mpz_t()) <= 0) break;
    }
    return PackDecimal(reduced, static_cast<uint32_t>(DecimalMaxScale) - drop);
}

BigDecimal BigDecimal::TrimDecimals() const {
    mpz_class storage;
    int32_t count = 0;
    const mpz_class& mantissa = Trimmed(_bigIntValue, decimalCount, storage, count);
    return BigDecimal(mantissa, count);
}

BigDecimal BigDecimal::Round(int32_t places) const {
    if (places < 0) throw core::ArgumentOutOfRangeException("places");
    if (decimalCount <= places) return *this;
    const auto drop = static_cast<uint32_t>(decimalCount - places);
    mpz_class scratch;
    const mpz_class& unit = PowerOfTen(drop, scratch);
    mpz_class q;
    mpz_class r;
    mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), _bigIntValue.get_mpz_t(), unit.get_mpz_t());
    const mpz_class twice = abs(r) * 2;
    const int toHalf = cmp(twice, unit);
    if (toHalf > 0 || (toHalf == 0 && mpz_odd_p(q.get_mpz_t()))) q += sgn(_bigIntValue);
    return BigDecimal(std::move(q), places);
}

BigDecimal BigDecimal::Add(const BigDecimal& a, const BigDecimal& b) {
    if (a.decimalCount == b.decimalCount) return BigDecimal(mpz_class(a._bigIntValue + b._bigIntValue), a.decimalCount);
    const int32_t count = std::max(a.decimalCount, b.decimalCount);
    const BigDecimal& lower = a.decimalCount < b.decimalCount ? a : b;
    const BigDecimal& higher = a.decimalCount < b.decimalCount ? b : a;
    mpz_class sum;
    MultiplyByPowerOfTen(sum, lower._bigIntValue, static_cast<uint32_t>(static_cast<int64_t>(count) - lower.decimalCount));
    sum += higher._bigIntValue;
    return BigDecimal(std::move(sum), count);
}

BigDecimal BigDecimal::Subtract(const BigDecimal& a, const BigDecimal& b) {
    if (a.decimalCount == b.decimalCount) return BigDecimal(mpz_class(a._bigIntValue - b._bigIntValue), a.decimalCount);
    const int32_t count = std::max(a.decimalCount, b.decimalCount);
    mpz_class left;
    mpz_class right;
    MultiplyByPowerOfTen(left, a._bigIntValue, static_cast<uint32_t>(static_cast<int64_t>(count) - a.decimalCount));
    MultiplyByPowerOfTen(right, b._bigIntValue, static_cast<uint32_t>(static_cast<int64_t>(count) - b.decimalCount));
    return BigDecimal(mpz_class(left - right), count);
}

BigDecimal BigDecimal::Multiply(const BigDecimal& a, const BigDecimal& b) {
    const int32_t count = CheckedCount(static_cast<int64_t>(a.decimalCount) + b.decimalCount);
    return BigDecimal(mpz_class(a._bigIntValue * b._bigIntValue), count);
}

BigDecimal BigDecimal::Divide(const BigDecimal& a, const BigDecimal& b) {
    if (sgn(b._bigIntValue) == 0) throw core::DivideByZeroException();
    mpz_class xStorage;
    mpz_class yStorage;
    int32_t xCount = 0;
    int32_t yCount = 0;
    const mpz_class& x = Trimmed(a._bigIntValue, a.decimalCount, xStorage, xCount);
    const mpz_class& y = Trimmed(b._bigIntValue, b.decimalCount, yStorage, yCount);

    // With both scaled to integers n = x * 10^(c - xCount) and m = y * 10^(c - yCount),
    // c the larger count, the quotient at k decimals is n * 10^k / m, which is
    // x * 10^(k + yCount - xCount) / y: only one side needs a power of ten.
    const int32_t common = std::max(xCount, yCount);
    const auto yScale = static_cast<uint32_t>(static_cast<int64_t>(common) - yCount);
    mpz_class dividendStorage;
    mpz_class divisorStorage;
    const mpz_class* dividend = nullptr;
    const mpz_class* divisor = nullptr;
    auto atDecimals = [&](uint32_t k) {
        const int64_t shift = static_cast<int64_t>(k) + yCount - xCount;
        dividend = shift > 0 ? &Scaled(x, static_cast<uint32_t>(shift), dividendStorage) : &x;
        divisor = shift < 0 ? &Scaled(y, static_cast<uint32_t>(-shift), divisorStorage) : &y;
    };

    // Write |m| = 2^p * 5^q * r with r prime to 10. If n * 10^k / m is a whole
    // number for some k, it is one for k = max(p, q), since 10^k can only supply
    // the 2s and 5s of m. So one divisibility test at that scale settles it:
    // divisible means exact, with the fewest decimals being that scale less the
    // quotient's trailing zeros; otherwise no k works and the quotient is cut at 100.
    const int64_t twos = static_cast<int64_t>(mpz_scan1(y.get_mpz_t(), 0)) + yScale;
    const int64_t fives = static_cast<int64_t>(FactorsOfFive(y)) + yScale;
    const auto bound = static_cast<uint32_t>(std::min<int64_t>(std::max(twos, fives), MaxDivisionDecimals));

    atDecimals(bound);
    mpz_class quotient;
    if (bound == static_cast<uint32_t>(MaxDivisionDecimals)) {
        // Exactness is settled at the final scale itself: one division with
        // remainder gives the quotient and decides whether it is exact.
        mpz_class remainder;
        mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), dividend->get_mpz_t(), divisor->get_mpz_t());
        if (sgn(remainder) != 0) return BigDecimal(std::move(quotient), MaxDivisionDecimals);
        int32_t count = 0;
        mpz_class storage;
        const mpz_class& exact = Trimmed(quotient, MaxDivisionDecimals, storage, count);
        return BigDecimal(&exact == &quotient ? std::move(quotient) : std::move(storage), count);
    }
    // Below it the divisibility test runs on the shorter dividend of that scale
    // (and a Hensel remainder is cheaper than a division); a non-zero dividend
    // smaller than the divisor is never a multiple of it, and the comparison
    // spares that pass over long operands.
    const bool divisible = (sgn(*dividend) == 0 || mpz_cmpabs(dividend->get_mpz_t(), divisor->get_mpz_t()) >= 0) &&
                           mpz_divisible_p(dividend->get_mpz_t(), divisor->get_mpz_t());
    if (divisible) {
        mpz_divexact(quotient.get_mpz_t(), dividend->get_mpz_t(), divisor->get_mpz_t());
        int32_t count = 0;
        mpz_class storage;
        const mpz_class& exact = Trimmed(quotient, static_cast<int32_t>(bound), storage, count);
        return BigDecimal(&exact == &quotient ? std::move(quotient) : std::move(storage), count);
    }

    // Truncated toward zero at the hundredth decimal.
    atDecimals(static_cast<uint32_t>(MaxDivisionDecimals));
    mpz_tdiv_q(quotient.get_mpz_t(), dividend->get_mpz_t(), divisor->get_mpz_t());
    return BigDecimal(std::move(quotient), MaxDivisionDecimals);
}

BigDecimal BigDecimal::Remainder(const BigDecimal& a, const BigDecimal& b) {
    if (sgn(b._bigIntValue) == 0) throw core::DivideByZeroException();
    mpz_class xStorage;
    mpz_class yStorage;
    int32_t xCount = 0;
    int32_t yCount = 0;
    const mpz_class& x = Trimmed(a._bigIntValue, a.decimalCount, xStorage, xCount);
    const mpz_class& y = Trimmed(b._bigIntValue, b.decimalCount, yStorage, yCount);
    const int32_t common = std::max(xCount, yCount);
    mpz_class nStorage;
    mpz_class mStorage;
    const mpz_class& n = Scaled(x, static_cast<uint32_t>(static_cast<int64_t>(common) - xCount), nStorage);
    const mpz_class& m = Scaled(y, static_cast<uint32_t>(static_cast<int64_t>(common) - yCount), mStorage);
    mpz_class rest;
    mpz_tdiv_r(rest.get_mpz_t(), n.get_mpz_t(), m.get_mpz_t());
    return BigDecimal(std::move(rest), common);
}

BigDecimal BigDecimal::Negate(const BigDecimal& a) {
    return BigDecimal(mpz_class(-a._bigIntValue), a.decimalCount);
}

BigDecimal BigDecimal::Abs(const BigDecimal& a) { return a.Sign() < 0 ? Negate(a) : a; }

BigDecimal BigDecimal::Pow(const BigDecimal& baseValue, const mpz_class& exponent) {
    if (sgn(exponent) == 0) return One;
    BigDecimal base = baseValue;
    mpz_class e = exponent;
    if (sgn(e) < 0) {
        if (baseValue.Equals(Zero)) throw core::ArgumentException("cannot raise zero to a negative power", "baseValue");
        base = Divide(One, baseValue);
        e = -e;
    }
    if (e == 1) return base;

    // Repeated exact multiplication gives mantissa^e with count * e; computed at once.
    const int mantissaSign = base.Sign();
    const bool unit = mpz_cmpabs_ui(base._bigIntValue.get_mpz_t(), 1) == 0;
    if (!mpz_fits_ulong_p(e.get_mpz_t())) {
        // Only 0 and +-1 stay representable under such exponents.
        if (mantissaSign == 0 && base.decimalCount == 0) return base;
        if (unit && base.decimalCount == 0) {
            return mantissaSign > 0 || mpz_even_p(e.get_mpz_t()) ? One : MinusOne;
        }
        throw core::OverflowException();
    }
    const unsigned long power = mpz_get_ui(e.get_mpz_t());
    const int32_t count = CheckedCount(static_cast<int64_t>(base.decimalCount) * static_cast<int64_t>(power));
    // GMP aborts the process on results it cannot hold; refuse them first.
    constexpr double MaxResultBits = 1ull << 36;
    if (!unit && mantissaSign != 0 &&
        static_cast<double>(BitLength(abs(base._bigIntValue))) * static_cast<double>(power) > MaxResultBits) {
        throw core::OverflowException();
    }
    mpz_class mantissa;
    mpz_pow_ui(mantissa.get_mpz_t(), base._bigIntValue.get_mpz_t(), power);
    return BigDecimal(std::move(mantissa), count);
}

BigDecimal BigDecimal::Max(const BigDecimal& l, const BigDecimal& r) { return Compare(l, r) < 0 ? r : l; }

BigDecimal BigDecimal::Min(const BigDecimal& l, const BigDecimal& r) { return Compare(l, r) <= 0 ? l : r; }

int BigDecimal::Compare(const BigDecimal& a, const BigDecimal& b) {
    const int sa = a.Sign();
    const int sb = b.Sign();
    if (sa != sb) return sa < sb ? -1 : 1;
    if (sa == 0) return 0;
    int result = 0;
    if (a.decimalCount == b.decimalCount) {
        result = cmp(a._bigIntValue, b._bigIntValue);
    } else if (a.decimalCount < b.decimalCount) {
        mpz_class scaled;
        MultiplyByPowerOfTen(scaled, a._bigIntValue, static_cast<uint32_t>(static_cast<int64_t>(b.decimalCount) - a.decimalCount));
        result = cmp(scaled, b._bigIntValue);
    } else {
        mpz_class scaled;
        MultiplyByPowerOfTen(scaled, b._bigIntValue, static_cast<uint32_t>(static_cast<int64_t>(a.decimalCount) - b.decimalCount));
        result = cmp(a._bigIntValue, scaled);
    }
    return (result > 0) - (result < 0);
}

bool BigDecimal::Equals(const BigDecimal& other) const {
    return decimalCount == other.decimalCount && cmp(_bigIntValue, other._bigIntValue) == 0;
}

int32_t BigDecimal::GetHashCode() const {
    const size_t limbs = mpz_size(_bigIntValue.get_mpz_t());
    const auto* data = reinterpret_cast<const char*>(mpz_limbs_read(_bigIntValue.get_mpz_t()));
    size_t h = std::hash<std::string_view>{}(std::string_view(data, limbs * sizeof(mp_limb_t)));
    if (Sign() < 0) h = ~h;
    const auto folded = static_cast<uint32_t>(h ^ (h >> 32));
    return static_cast<int32_t>(folded) ^ decimalCount;
}

std::string BigDecimal::ToString(const core::Culture& culture) const {
    std::string digits = mpz_class(abs(_bigIntValue)).get_str(10);
    if (decimalCount > 0) {
        const auto count = static_cast<size_t>(decimalCount);
        if (digits.size() < count + 1) digits.insert(0, count + 1 - digits.size(), '0');
        digits.insert(digits.size() - count, culture.DecimalSeparator);
    } else if (decimalCount < 0 && sgn(_bigIntValue) != 0) {
        digits.append(static_cast<size_t>(-static_cast<int64_t>(decimalCount)), '0');
    }
    if (Sign() < 0) digits.insert(0, 1, '-');
    return digits;
}

namespace {

enum class ParseOutcome { Parsed, BadFormat, TooManyDecimals };

ParseOutcome ParseDecimalText(std::string_view text, const core::Culture& culture, mpz_class& mantissa,
                              int32_t& count) {
    // Surrounding white space would otherwise be counted as decimals ("1.5 ").
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);

    size_t point = std::string_view::npos;
    size_t separatorLength = 0;
    for (const std::string& separator : BigDecimal::PossibleDecimalSeparators(culture)) {
        if (separator.empty()) continue;
        point = text.find(separator);
        if (point != std::string_view::npos) {
            separatorLength = separator.size();
            break;
        }
    }

    std::string digits;
    size_t decimals = 0;
    if (point == std::string_view::npos) {
        digits.assign(text);
    } else {
        // Only digits may follow the point: a sign or space there (".-5", ". 5")
        // would otherwise reach the integer parse as if it led the number.
        const std::string_view fraction = text.substr(point + separatorLength);
        for (char c : fraction) {
            if (c < '0' || c > '9') return ParseOutcome::BadFormat;
        }
        digits.assign(text.substr(0, point));
        digits.append(fraction);
        decimals = fraction.size();
    }
    if (!TryParseBigInteger(digits, mantissa)) return ParseOutcome::BadFormat;
    if (decimals > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return ParseOutcome::TooManyDecimals;
    count = static_cast<int32_t>(decimals);
    return ParseOutcome::Parsed;
}

}  // namespace

BigDecimal BigDecimal::Parse(std::string_view text, const core::Culture& culture) {
    mpz_class mantissa;
    int32_t count = 0;
    switch (ParseDecimalText(text, culture, mantissa, count)) {
        case ParseOutcome::Parsed:
            return BigDecimal(std::move(mantissa), count);
        case ParseOutcome::TooManyDecimals:
            throw core::OverflowException();
        case ParseOutcome::BadFormat:
            break;
    }
    throw core::FormatException();
}

bool BigDecimal::TryParse(std::string_view text, BigDecimal& value, const core::Culture& culture) {
    value = Zero;
    mpz_class mantissa;
    int32_t count = 0;
    if (ParseDecimalText(text, culture, mantissa, count) != ParseOutcome::Parsed) return false;
    value = BigDecimal(std::move(mantissa), count);
    return true;
}

}  // namespace tindrel
