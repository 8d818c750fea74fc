#include "foundation/numbers/SIUtils.h"

#include <array>
#include <bit>
#include <limits>

#include "foundation/numbers/PowerOfTen.h"
#include "platform/core/NumberFormat.h"

namespace tindrel {

namespace {

static_assert(GMP_NUMB_BITS == 64, "the leading-limb reads assume 64-bit limbs");

constexpr const char* GroupSeparator = ",";  // the invariant culture's

constexpr uint64_t PowersOfTen64[] = {1ull,
                                      10ull,
                                      100ull,
                                      1000ull,
                                      10000ull,
                                      100000ull,
                                      1000000ull,
                                      10000000ull,
                                      100000000ull,
                                      1000000000ull,
                                      10000000000ull,
                                      100000000000ull,
                                      1000000000000ull,
                                      10000000000000ull,
                                      100000000000000ull,
                                      1000000000000000ull,
                                      10000000000000000ull,
                                      100000000000000000ull,
                                      1000000000000000000ull,
                                      10000000000000000000ull};

uint64_t DigitCount(uint64_t v) {
    uint64_t digits = 1;
    while (digits < 20 && v >= PowersOfTen64[digits]) ++digits;
    return digits;
}

// "{0:#,#}": grouped digits, nothing at all for zero.
std::string FormatGrouped(const mpz_class& amount) {
    if (sgn(amount) == 0) return "";
    return core::GroupDigits(amount.get_str(10), GroupSeparator);
}

std::string FormatGrouped(uint64_t magnitude, bool negative) {
    if (magnitude == 0) return "";
    std::string text = core::GroupDigits(std::to_string(magnitude), GroupSeparator);
    if (negative) text.insert(0, 1, '-');
    return text;
}

// Groups omitted from an amount whose text (sign included) has `length` characters.
int64_t GroupCount(uint64_t length) {
    const auto thirds = static_cast<int64_t>(length / 3);
    return length % 3 != 0 ? thirds - 1 : thirds - 2;
}

std::string Suffix(int64_t groups) {
    static constexpr const char* Named[] = {"", "K", "M", "B", "T", "Q"};
    if (groups <= 0) return "";
    if (groups <= 5) return Named[groups];
    // Letter suffixes in blocks of fixed width: 676 of two letters (aa..zz), then
    // 26^3 of three, and so on, so a longer suffix always means a larger amount.
    int64_t index = groups - 6;
    size_t width = 2;
    int64_t block = 26 * 26;
    while (index >= block) {
        index -= block;
        ++width;
        block *= 26;
    }
    std::string letters(width, 'a');
    for (size_t i = width; i-- > 0;) {
        letters[i] = static_cast<char>('a' + index % 26);
        index /= 26;
    }
    return letters;
}

// 128-bit integers: 64x64-bit products and quotients, native on the 64-bit targets.
__extension__ typedef unsigned __int128 Wide;

// 10^0 to 10^38: every power below 2^128.
constexpr auto WidePowersOfTen = [] {
    std::array<Wide, 39> powers{};
    powers[0] = 1;
    for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// The top 64 bits of a magnitude of at least two limbs, and how far below its
// lowest bit the rest of the magnitude goes: |x| = top * 2^shift + rest, with
// 0 <= rest < 2^shift.
uint64_t TopBits(const mpz_class& x, size_t& shift) {
    const size_t limbs = mpz_size(x.get_mpz_t());
    const mp_limb_t hi = mpz_getlimbn(x.get_mpz_t(), static_cast<mp_size_t>(limbs - 1));
    const mp_limb_t lo = mpz_getlimbn(x.get_mpz_t(), static_cast<mp_size_t>(limbs - 2));
    const int zeros = std::countl_zero(hi);
    shift = (limbs - 1) * 64 - static_cast<size_t>(zeros);
    return zeros == 0 ? hi : (hi << zeros) | (lo >> (64 - zeros));
}

// Amounts below 2^128 are worked exactly in 128-bit integers.
uint64_t WideDigitCount(Wide magnitude, uint64_t estimate) {
    if (estimate - 1 >= WidePowersOfTen.size()) return estimate - 1;
    return estimate > 1 && magnitude < WidePowersOfTen[estimate - 1] ? estimate - 1 : estimate;
}

// floor(|amount| / 10^e) for a quotient known to have `keep` digits (the digit
// count being exact), from the leading 64 bits of both: the quotient lies in an
// interval narrower than 2^-40, so it is decided there unless it sits at a
// whole number, as round amounts and their neighbours do. At the two ends of
// the `keep`-digit range the digit count decides; elsewhere one exact
// comparison of the amount with that whole number times 10^e settles it.
uint64_t LeadingDigits(const mpz_class& amount, uint32_t exponent, uint64_t keep) {
    const mpz_class& power = CachedPowerOfTen(exponent);
    size_t amountShift = 0;
    size_t powerShift = 0;
    const uint64_t amountTop = TopBits(amount, amountShift);
    const uint64_t powerTop = TopBits(power, powerShift);
    // |amount| / 10^e lies in [amountTop / (powerTop + 1), (amountTop + 1) / powerTop) * 2^d.
    const auto d = static_cast<unsigned>(amountShift - powerShift);
    const auto low = static_cast<uint64_t>((static_cast<Wide>(amountTop) << d) / (static_cast<Wide>(powerTop) + 1));
    const auto high = static_cast<uint64_t>(((static_cast<Wide>(amountTop) + 1) << d) / powerTop);
    if (low == high) return low;
    if (high == PowersOfTen64[keep]) return high - 1;   // 10^n - 1 and its like: below 10^digits
    if (high == PowersOfTen64[keep - 1]) return high;   // 10^n and its like: at least 10^(digits - 1)
    thread_local mpz_class candidate;
    mpz_mul_ui(candidate.get_mpz_t(), power.get_mpz_t(), static_cast<unsigned long>(high));
    return mpz_cmpabs(amount.get_mpz_t(), candidate.get_mpz_t()) >= 0 ? high : high - 1;
}

// The digits kept of an amount of `digitCount` digits: the first L - 3k characters
// of its text, the sign being one of them.
uint64_t KeptDigits(uint64_t digitCount, bool negative, int64_t& groups) {
    const uint64_t length = digitCount + (negative ? 1 : 0);
    groups = GroupCount(length);
    return length - 3 * static_cast<uint64_t>(groups) - (negative ? 1 : 0);
}

std::string WithSuffix(uint64_t leading, bool negative, int64_t groups) {
    return FormatGrouped(leading, negative) + Suffix(groups);
}

}  // namespace

std::string SIUtils::GetValue(int32_t amount) { return GetValue(mpz_class(amount)); }

std::string SIUtils::GetValue(int64_t amount) { return GetValue(mpz_class(static_cast<long>(amount))); }

std::string SIUtils::GetValue(const mpz_class& amount) { return FormatGrouped(amount); }

std::string SIUtils::GetValue(const BigDecimal& amount) { return GetValue(amount.GetWholePart()); }

std::string SIUtils::GetValueWithSuffix(int32_t amount) { return GetValueWithSuffix(mpz_class(amount)); }

std::string SIUtils::GetValueWithSuffix(int64_t amount) {
    return GetValueWithSuffix(mpz_class(static_cast<long>(amount)));
}

std::string SIUtils::GetValueWithSuffix(const BigDecimal& amount) { return GetValueWithSuffix(amount.GetWholePart()); }

std::string SIUtils::GetValueWithSuffix(const mpz_class& amount) {
    const int sign = sgn(amount);
    if (sign == 0) return "0";
    const bool negative = sign < 0;

    if (mpz_cmpabs_ui(amount.get_mpz_t(), std::numeric_limits<unsigned long>::max()) <= 0) {
        const uint64_t magnitude = mpz_getlimbn(amount.get_mpz_t(), 0);
        const uint64_t digits = DigitCount(magnitude);
        if (digits + (negative ? 1 : 0) < 7) return negative ? "0" : FormatGrouped(magnitude, false);
        int64_t groups = 0;
        const uint64_t keep = KeptDigits(digits, negative, groups);
        return WithSuffix(magnitude / PowersOfTen64[digits - keep], negative, groups);
    }

    // The digit count is GMP's estimate (exact or one more) checked against the
    // power of ten below it; the kept digits come from the leading limbs.
    const auto estimate = static_cast<uint64_t>(mpz_sizeinbase(amount.get_mpz_t(), 10));
    int64_t groups = 0;
    if (mpz_size(amount.get_mpz_t()) == 2) {
        const Wide magnitude = (static_cast<Wide>(mpz_getlimbn(amount.get_mpz_t(), 1)) << 64) |
                               mpz_getlimbn(amount.get_mpz_t(), 0);
        const uint64_t digits = WideDigitCount(magnitude, estimate);
        const uint64_t keep = KeptDigits(digits, negative, groups);
        return WithSuffix(static_cast<uint64_t>(magnitude / WidePowersOfTen[digits - keep]), negative, groups);
    }
    const int below = mpz_cmpabs(amount.get_mpz_t(), CachedPowerOfTen(static_cast<uint32_t>(estimate - 1)).get_mpz_t());
    const uint64_t digits = below < 0 ? estimate - 1 : estimate;
    const uint64_t keep = KeptDigits(digits, negative, groups);
    // A power of ten itself needs no further look.
    const uint64_t leading = below == 0 ? PowersOfTen64[keep - 1]
                                        : LeadingDigits(amount, static_cast<uint32_t>(digits - keep), keep);
    return WithSuffix(leading, negative, groups);
}

std::string SIUtils::GetSuffix(int32_t groups) { return Suffix(groups); }

}  // namespace tindrel
