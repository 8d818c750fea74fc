#pragma once

#include "foundation/numbers/BigDecimal.h"
#include "platform/json/Fields.h"

namespace tindrel {

// A unit parameter kept as its parts, so bonuses can be stacked and taken off
// again without losing the configured amount: value = amount × multiply + (add − sub).
// The value is cached; only the Set calls invalidate it.
class Operation {
public:
    Operation() = default;
    explicit Operation(BigDecimal amount);
    Operation(BigDecimal add, BigDecimal sub, BigDecimal multiply, BigDecimal amount);
    // A deep copy of the four parts; the copy computes its value afresh.
    Operation(const Operation& other);
    Operation& operator=(const Operation& other);
    Operation(Operation&&) noexcept = default;
    Operation& operator=(Operation&&) noexcept = default;

    Operation& SetAdd(BigDecimal value);
    Operation& SetSub(BigDecimal value);
    Operation& SetMultiply(BigDecimal value);
    Operation& SetAmount(BigDecimal value);

    const BigDecimal& Add() const { return add; }
    const BigDecimal& Sub() const { return sub; }
    const BigDecimal& Multiply() const { return multiply; }
    const BigDecimal& Amount() const { return amount; }

    const BigDecimal& Value() const;

    // Multipliers combine around 1, so ×1.5 and ×2 give ×2.5.
    friend Operation operator+(const Operation& a, const Operation& b);
    // Undoes + while no part would fall below zero; the multiplier is not floored.
    friend Operation operator-(const Operation& a, const Operation& b);
    // Part by part.
    friend Operation operator*(const Operation& a, const Operation& b);

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("add", &Operation::add), json::Field("sub", &Operation::sub),
                            json::Field("multiply", &Operation::multiply), json::Field("amount", &Operation::amount));
    }
    // Parts read from a table replace the configured ones, so the cache is stale.
    void OnAfterRead() { _isDirty = true; }

private:
    BigDecimal add;
    BigDecimal sub;
    BigDecimal multiply = BigDecimal::One;
    BigDecimal amount;
    mutable BigDecimal _value;
    mutable bool _isDirty = true;
};

}  // namespace tindrel
