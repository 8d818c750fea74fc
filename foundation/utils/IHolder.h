#pragma once

#include <memory>

namespace tindrel {

// Hands out one shared object; null while nothing is held.
template <class T>
class IHolder {
public:
    virtual ~IHolder() = default;
    virtual void SetObject(std::shared_ptr<T> object) = 0;
    virtual std::shared_ptr<T> GetObject() = 0;
};

// A holder with a second, remote object beside the local one.
template <class T>
class IRemoteHolder : public IHolder<T> {
public:
    virtual void SetRemote(std::shared_ptr<T> object) = 0;
    virtual std::shared_ptr<T> GetRemote() = 0;
};

}  // namespace tindrel
