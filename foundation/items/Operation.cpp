/*
 * Computes a parameter's value from four decimal parts and caches the result until a part changes.
 * Each setter marks the cache stale and returns the object for chaining, and the next Value() call
 * recomputes it. The binary operators combine parts, not values, into a new Operation whose value
 * is worked out on first read.
 */
#include "foundation/items/Operation.h"

#include <utility>

namespace tindrel {

namespace {

BigDecimal Copy(const BigDecimal& value) { return BigDecimal(value.Mantissa(), value.DecimalCount()); }

}  // namespace

Operation::Operation(BigDecimal amount) : amount(std::move(amount)) {}

Operation::Operation(BigDecimal add, BigDecimal sub, BigDecimal multiply, BigDecimal amount)
    : add(std::move(add)), sub(std::move(sub)), multiply(std::move(multiply)), amount(std::move(amount)) {}

Operation::Operation(const Operation& other)
    : add(Copy(other.add)), sub(Copy(other.sub)), multiply(Copy(other.multiply)), amount(Copy(other.amount)) {}

Operation& Operation::operator=(const Operation& other) {
    if (this != &other) {
        add = Copy(other.add);
        sub = Copy(other.sub);
        multiply = Copy(other.multiply);
        amount = Copy(other.amount);
        _value = BigDecimal();
        _isDirty = true;
    }
    return *this;
}

Operation& Operation::SetAdd(BigDecimal value) {
    add = std::move(value);
    _isDirty = true;
    return *this;
}

Operation& Operation::SetSub(BigDecimal value) {
    sub = std::move(value);
    _isDirty = true;
    return *this;
}

Operation& Operation::SetMultiply(BigDecimal value) {
    multiply = std::move(value);
    _isDirty = true;
    return *this;
}

Operation& Operation::SetAmount(BigDecimal value) {
    amount = std::move(value);
    _isDirty = true;
    return *this;
}

// The reference is to the cache itself, so a Set followed by another Value() call changes what an
// earlier caller sees. Amount 10, multiply 1.5, add 3 and sub 1 give 17.
const BigDecimal& Operation::Value() const {
    if (_isDirty) {
        _value = amount * multiply + (add - sub);
        _isDirty = false;
    }
    return _value;
}

Operation operator+(const Operation& a, const Operation& b) {
    return Operation(a.add + b.add, a.sub + b.sub, a.multiply + b.multiply - BigDecimal::One, a.amount + b.amount);
}

// Taking ×2 off ×2.5 gives 1 + 2.5 − 2 = ×1.5. A floored part is not recovered: add 3 less 5 gives
// 0, and adding 5 back gives 5.
Operation operator-(const Operation& a, const Operation& b) {
    return Operation(BigDecimal::Max(a.add - b.add, BigDecimal::Zero), BigDecimal::Max(a.sub - b.sub, BigDecimal::Zero),
                     BigDecimal::One + a.multiply - b.multiply, BigDecimal::Max(a.amount - b.amount, BigDecimal::Zero));
}

Operation operator*(const Operation& a, const Operation& b) {
    return Operation(a.add * b.add, a.sub * b.sub, a.multiply * b.multiply, a.amount * b.amount);
}

}  // namespace tindrel
