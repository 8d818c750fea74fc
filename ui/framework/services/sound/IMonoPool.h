#pragma once

#include <memory>

namespace tindrel {

// Keeps instances of one kind for reuse: Get hands one out (made when none is
// idle), Free takes it back.
template <class T>
class IMonoPool {
public:
    virtual ~IMonoPool() = default;
    virtual std::shared_ptr<T> Get() = 0;
    virtual void Free(std::shared_ptr<T> instance) = 0;
};

}  // namespace tindrel
