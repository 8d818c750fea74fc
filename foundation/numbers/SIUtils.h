#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "foundation/numbers/BigDecimal.h"

namespace tindrel {

// Short amount texts for the screens, the same on every device (invariant
// culture): amounts of up to six characters with group separators, longer ones
// cut (never rounded) to their leading four to six digits plus a suffix naming
// the omitted groups of three digits: K, M, B, T, Q, then "aa" to "zz".
class SIUtils {
public:
    // Digits grouped by ",", "-" in front of a negative amount; zero gives "".
    static std::string GetValue(int32_t amount);
    static std::string GetValue(int64_t amount);
    static std::string GetValue(const mpz_class& amount);
    static std::string GetValue(const BigDecimal& amount);  // its whole part

    // "0" for amounts <= 0 of fewer than seven characters.
    static std::string GetValueWithSuffix(int32_t amount);
    static std::string GetValueWithSuffix(int64_t amount);
    static std::string GetValueWithSuffix(const mpz_class& amount);
    static std::string GetValueWithSuffix(const BigDecimal& amount);  // its whole part

    // The suffix of `groups` omitted groups of three digits; empty for 0 or less.
    // Past "zz" (681) the letters continue with three: "aaa", "aab", and so on.
    static std::string GetSuffix(int32_t groups);
};

}  // namespace tindrel
