#pragma once

#include <memory>
#include <utility>

#include "foundation/conditions/ConditionSequence.h"
#include "foundation/conditions/ICondition.h"

namespace tindrel {

// Holds when every condition holds (so also for none); stops at the first that does not.
template <class T>
class AllOfCondition : public ICondition<T> {
public:
    // Keeps the caller's list (an array or any other sequence), not a copy.
    template <class R>
    explicit AllOfCondition(std::shared_ptr<R> conditions) : conditions(std::move(conditions)) {}

    bool Satisfied(const T& value) override {
        bool result = true;
        conditions.ForEach([&](ICondition<T>& condition) {
            result = condition.Satisfied(value);
            return result;  // go on while every one holds
        });
        return result;
    }

private:
    ConditionSequence<T> conditions;
};

}  // namespace tindrel
