#include "foundation/numbers/SIUtils.h"

#include <bit>
#include <cmath>
#include <limits>

#include "foundation/numbers/PowerOfTen.h"
#include "platform/core/NumberFormat.h"

namespace tindrel {

namespace {

static_assert(GMP_NUMB_BITS == 64, "the leading-bits read assumes 64-bit limbs");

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

// The digit count of a magnitude and its first digits, found from its leading
// 64 bits and its bit length, so a huge amount costs what a short one does.
// Gives up (false) when the estimate lies too close to a digit boundary for its
// error bound; the caller then works exactly.

bool EstimateDigitCount(const mpz_class& magnitude, long double& log10Value, long double& error,
                        uint64_t& digitCount) {
    const size_t limbs = mpz_size(magnitude.get_mpz_t());
    if (limbs < 2) return false;
    const mp_limb_t hi = mpz_getlimbn(magnitude.get_mpz_t(), static_cast<mp_size_t>(limbs - 1));
    const mp_limb_t lo = mpz_getlimbn(magnitude.get_mpz_t(), static_cast<mp_size_t>(limbs - 2));
    const int zeros = std::countl_zero(hi);
    const uint64_t top = zeros == 0 ? hi : (hi << zeros) | (lo >> (64 - zeros));
    const auto shift = static_cast<long double>((limbs - 1) * 64 - static_cast<size_t>(zeros));

    constexpr long double Log10Of2 = 0.301029995663981195213738894724493026768L;
    constexpr long double Epsilon = std::numeric_limits<long double>::epsilon();
    // Truncating to the top 64 bits costs under one epsilon; each of log10l, the
    // product and the sum under one rounding of the result's size. 16x margin.
    log10Value = std::log10(static_cast<long double>(top)) + shift * Log10Of2;
    error = 16 * Epsilon * (std::fabs(log10Value) + 32);
    if (error > 1e-6L) return false;

    const long double whole = std::floor(log10Value);
    const long double fraction = log10Value - whole;
    if (fraction < error || fraction > 1 - error) return false;
    digitCount = static_cast<uint64_t>(whole) + 1;
    return true;
}

bool EstimateLeading(long double log10Value, long double error, uint64_t digitCount, uint64_t keep,
                     uint64_t& leading) {
    constexpr long double Epsilon = std::numeric_limits<long double>::epsilon();
    const long double exponent = log10Value - static_cast<long double>(digitCount - keep);
    const long double y = std::pow(10.0L, exponent);
    const long double margin = y * (3 * error + 16 * Epsilon);
    const long double whole = std::floor(y);
    const long double fraction = y - whole;
    if (fraction < margin || fraction > 1 - margin) return false;
    leading = static_cast<uint64_t>(whole);
    return leading >= PowersOfTen64[keep - 1] && leading < PowersOfTen64[keep];
}

uint64_t ExactDigitCount(const mpz_class& magnitude) {
    auto digits = static_cast<uint64_t>(mpz_sizeinbase(magnitude.get_mpz_t(), 10));  // exact or one more
    mpz_class scratch;
    if (cmp(magnitude, PowerOfTen(static_cast<uint32_t>(digits - 1), scratch)) < 0) --digits;
    return digits;
}

uint64_t ExactLeading(const mpz_class& magnitude, uint64_t digitCount, uint64_t keep) {
    mpz_class leading;
    DivideByPowerOfTen(leading, magnitude, static_cast<uint32_t>(digitCount - keep));
    return mpz_get_ui(leading.get_mpz_t());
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

    const mpz_class magnitude = abs(amount);
    long double log10Value = 0;
    long double error = 0;
    uint64_t digits = 0;
    const bool estimated = EstimateDigitCount(magnitude, log10Value, error, digits);
    if (!estimated) digits = ExactDigitCount(magnitude);
    int64_t groups = 0;
    const uint64_t keep = KeptDigits(digits, negative, groups);
    uint64_t leading = 0;
    if (!estimated || !EstimateLeading(log10Value, error, digits, keep, leading)) {
        leading = ExactLeading(magnitude, digits, keep);
    }
    return WithSuffix(leading, negative, groups);
}

std::string SIUtils::GetSuffix(int32_t groups) { return Suffix(groups); }

}  // namespace tindrel
