#pragma once

namespace tindrel {

// A keyed store of values.
template <class Key, class Value>
class IRepository {
public:
    virtual ~IRepository() = default;

    // Fails when the key is already present.
    virtual void Add(const Key& key, Value value) = 0;
    virtual bool Contains(const Key& key) const = 0;
    // Adds the value, dropping whatever the key held before.
    virtual void Replace(const Key& key, Value value) = 0;
    // Fails when the key is absent.
    virtual const Value& Get(const Key& key) const = 0;
    // Nothing happens when the key is absent.
    virtual void Remove(const Key& key) = 0;
    virtual void Clear() = 0;
};

}  // namespace tindrel
