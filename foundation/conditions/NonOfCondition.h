#pragma once

#include <memory>
#include <utility>

#include "foundation/conditions/ConditionSequence.h"
#include "foundation/conditions/ICondition.h"

namespace tindrel {

// Holds when no condition holds (so also for none); stops at the first that does.
template <class T>
class NonOfCondition : public ICondition<T> {
public:
    // Keeps the caller's list (an array or any other sequence), not a copy.
    template <class R>
    explicit NonOfCondition(std::shared_ptr<R> conditions) : conditions(std::move(conditions)) {}

    bool Satisfied(const T& value) override {
        bool anySatisfied = false;
        conditions.ForEach([&](ICondition<T>& condition) {
            anySatisfied = condition.Satisfied(value);
            return !anySatisfied;  // go on while none holds
        });
        return !anySatisfied;
    }

private:
    ConditionSequence<T> conditions;
};

}  // namespace tindrel
