#pragma once

namespace tindrel {

// One step run over a value.
template <class T>
class ISequence {
public:
    virtual ~ISequence() = default;
    virtual void Invoke(const T& value) = 0;
};

}  // namespace tindrel
