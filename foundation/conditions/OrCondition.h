/*
 * Combines two conditions into one that holds when at least one does, sharing ownership of each.
 */
#pragma once

#include <memory>
#include <utility>

#include "foundation/conditions/ICondition.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

// a or else b; b is not asked when a holds.
template <class T>
class OrCondition : public ICondition<T> {
public:
    OrCondition(std::shared_ptr<ICondition<T>> a, std::shared_ptr<ICondition<T>> b)
        : conditionA(std::move(a)), conditionB(std::move(b)) {
        // Tests the members, because a and b are empty after the moves above.
        if (!conditionA) throw core::ArgumentNullException("a");
        if (!conditionB) throw core::ArgumentNullException("b");
    }

    // Both are asked afresh on every call, as no earlier answer is kept.
    bool Satisfied(const T& value) override { return conditionA->Satisfied(value) || conditionB->Satisfied(value); }

private:
    std::shared_ptr<ICondition<T>> conditionA;
    std::shared_ptr<ICondition<T>> conditionB;
};

}  // namespace tindrel
