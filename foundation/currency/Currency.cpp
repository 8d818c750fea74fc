/*
 * Implements arithmetic, comparison and saving for amounts of arbitrary size. Operators on two
 * amounts check the types before touching the values, and arithmetic returns a new Currency,
 * leaving its operands unchanged.
 */
#include "foundation/currency/Currency.h"

#include <utility>

#include "foundation/numbers/BigIntegerText.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

namespace {

void RequireSameType(const Currency& a, const Currency& b) {
    if (a.Type != b.Type) throw core::Exception("[Currency] Currency types do not match!");
}

}  // namespace

Currency::Currency(ECurrencyType type, mpz_class value) : Type(type), Value(std::move(value)) {}

Serialization::Models::CurrencyState Currency::Serialize() const {
    return Serialization::Models::CurrencyState{Type, ToDecimalString(Value)};
}

void Currency::Deserialize(const Serialization::Models::CurrencyState& state) {
    // Parse before assigning: if the text is bad, the throw comes while Type and Value still hold
    // their old pair.
    mpz_class amount = ParseBigInteger(state.Value);
    Type = state.Type;
    Value = std::move(amount);
}

Currency operator+(const Currency& a, const Currency& b) {
    RequireSameType(a, b);
    return Currency(a.Type, a.Value + b.Value);
}

Currency operator-(const Currency& a, const Currency& b) {
    RequireSameType(a, b);
    // No floor is applied: 3 minus 5 gives -2.
    return Currency(a.Type, a.Value - b.Value);
}

Currency operator*(const Currency& a, int32_t n) {
    if (n < 0) throw core::Exception("[Currency] Currency can not be negative!");
    // The cast picks GMP's long overload; long holds every int32_t, so nothing is lost.
    return Currency(a.Type, a.Value * static_cast<long>(n));
}

bool operator==(const Currency& a, const Currency& b) {
    // Even equality throws on different types, so a search through mixed currencies must compare
    // Type first.
    RequireSameType(a, b);
    return a.Value == b.Value;
}

// Goes through ==, so different types throw here too instead of counting as unequal.
bool operator!=(const Currency& a, const Currency& b) { return !(a == b); }

bool operator<(const Currency& a, const Currency& b) {
    RequireSameType(a, b);
    return a.Value < b.Value;
}

bool operator<=(const Currency& a, const Currency& b) {
    RequireSameType(a, b);
    return a.Value <= b.Value;
}

bool operator>(const Currency& a, const Currency& b) {
    RequireSameType(a, b);
    return a.Value > b.Value;
}

bool operator>=(const Currency& a, const Currency& b) {
    RequireSameType(a, b);
    return a.Value >= b.Value;
}

}  // namespace tindrel
