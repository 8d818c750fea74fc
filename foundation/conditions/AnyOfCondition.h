#pragma once

#include <memory>
#include <utility>

#include "foundation/conditions/ConditionSequence.h"
#include "foundation/conditions/ICondition.h"

namespace tindrel {

// Holds when at least one condition holds (so never for none); stops at the first that does.
template <class T>
class AnyOfCondition : public ICondition<T> {
public:
    // Keeps the caller's list (an array or any other sequence), not a copy.
    template <class R>
    explicit AnyOfCondition(std::shared_ptr<R> conditions) : conditions(std::move(conditions)) {}

    bool Satisfied(const T& value) override {
        bool result = false;
        conditions.ForEach([&](ICondition<T>& condition) {
            result = condition.Satisfied(value);
            return !result;  // go on while none holds
        });
        return result;
    }

private:
    ConditionSequence<T> conditions;
};

}  // namespace tindrel
