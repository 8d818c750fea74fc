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

// The plain holder: keeps what it was given.
template <class T>
class ObjectHolder : public IHolder<T> {
public:
    void SetObject(std::shared_ptr<T> object) override { _object = std::move(object); }
    std::shared_ptr<T> GetObject() override { return _object; }

private:
    std::shared_ptr<T> _object;
};

}  // namespace tindrel
