#pragma once

#include <gmpxx.h>

#include <cstdint>

#include "foundation/currency/CurrencyState.h"
#include "foundation/currency/ECurrencyType.h"

namespace tindrel {

// An amount of one currency. Mixing currencies is a programming error: every
// operator and comparison between two different types throws
// "[Currency] Currency types do not match!" rather than giving a result. The
// amount may go negative after a subtraction; callers that must not, compare first.
class Currency {
public:
    ECurrencyType Type = ECurrencyType::Soft;
    mpz_class Value;

    Currency() = default;
    Currency(ECurrencyType type, mpz_class value);

    // Type plus the amount as plain decimal digits ("-" in front when negative).
    Serialization::Models::CurrencyState Serialize() const;
    // Text that is not an integer fails with core::FormatException; nothing is
    // changed then.
    void Deserialize(const Serialization::Models::CurrencyState& state);

    friend Currency operator+(const Currency& a, const Currency& b);
    friend Currency operator-(const Currency& a, const Currency& b);
    // n must not be negative ("[Currency] Currency can not be negative!"); 0 gives zero.
    friend Currency operator*(const Currency& a, int32_t n);

    friend bool operator==(const Currency& a, const Currency& b);
    friend bool operator!=(const Currency& a, const Currency& b);
    friend bool operator<(const Currency& a, const Currency& b);
    friend bool operator<=(const Currency& a, const Currency& b);
    friend bool operator>(const Currency& a, const Currency& b);
    friend bool operator>=(const Currency& a, const Currency& b);
};

}  // namespace tindrel
