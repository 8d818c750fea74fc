/*
 * Combines two conditions into one that holds only when both do, sharing ownership of each.
 */
#pragma once

#include <memory>
#include <utility>

#include "foundation/conditions/ICondition.h"
#include "platform/core/Throw.h"

namespace tindrel {

// a and then b; b is not asked when a fails.
template <class T>
class AndCondition : public ICondition<T> {
public:
    AndCondition(std::shared_ptr<ICondition<T>> a, std::shared_ptr<ICondition<T>> b)
        : conditionA(std::move(a)), conditionB(std::move(b)) {
        // Tests the members, because a and b have already been moved from.
        if (!conditionA) core::ThrowArgumentNullException("a");
        if (!conditionB) core::ThrowArgumentNullException("b");
    }

    // Nothing is cached, so a condition whose answer changes is seen at the next call.
    bool Satisfied(const T& value) override { return conditionA->Satisfied(value) && conditionB->Satisfied(value); }

private:
    std::shared_ptr<ICondition<T>> conditionA;
    std::shared_ptr<ICondition<T>> conditionB;
};

}  // namespace tindrel
