#pragma once

namespace tindrel {

// A predicate over a value; conditions combine into larger ones.
template <class T>
class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool Satisfied(const T& value) = 0;
};

}  // namespace tindrel
