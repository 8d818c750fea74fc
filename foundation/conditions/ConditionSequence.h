#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <ranges>

#include "foundation/conditions/ICondition.h"
#include "platform/core/Throw.h"

namespace tindrel {

// The caller's own list of conditions, shared rather than copied, so that
// later changes to that list are seen by the condition built on it. Any range
// of shared condition pointers will do (a vector, a list, a deque, ...).
template <class T>
class ConditionSequence {
public:
    template <std::ranges::input_range R>
    requires std::convertible_to < std::ranges::range_reference_t<const R>,
    const std::shared_ptr<ICondition<T>>& > explicit ConditionSequence(std::shared_ptr<R> conditions) {
        if (!conditions) core::ThrowArgumentNullException("conditions");
        _walk = [conditions = std::shared_ptr<const R>(std::move(conditions))](const Visitor& visit) {
            for (const std::shared_ptr<ICondition<T>>& condition : *conditions) {
                if (!condition) core::ThrowArgumentNullException("conditions", "A condition in the list is missing.");
                if (!visit(*condition)) return;
            }
        };
    }

    // Asks the conditions in list order until visit returns false.
    template <class F>
    void ForEach(F&& visit) const {
        _walk(Visitor(std::forward<F>(visit)));
    }

private:
    using Visitor = std::function<bool(ICondition<T>&)>;
    std::function<void(const Visitor&)> _walk;
};

}  // namespace tindrel
