#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Throw.h"

namespace tindrel::ui {

// What a pool does with its items at each step of their life.
template <class T, class... Args>
struct PoolHooks {
    // Once per item, when the pool makes it.
    std::function<void(T&)> OnCreated;
    // On every spawn, with the spawn's arguments, before OnSpawned.
    std::function<void(Args..., T&)> Reinitialize;
    std::function<void(T&)> OnSpawned;
    // On every despawn: puts the item back into its resting state.
    std::function<void(T&)> OnDespawned;
};

// Keeps items for reuse. It makes `initialSize` items at once and one more
// whenever a spawn finds none free. Spawn hands out only a free item, and
// Despawn takes back only an item that this pool handed out and that is still
// out: anything else is refused with an InvalidOperationException, so an item
// can never be out twice or shared between pools. Free items are reused
// oldest-returned first; spawning and despawning make nothing once enough
// items exist.
template <class T, class... Args>
class MemoryPool {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    MemoryPool(std::string name, Factory factory, std::size_t initialSize, PoolHooks<T, Args...> hooks = {})
        : _name(std::move(name)), _factory(std::move(factory)), _hooks(std::move(hooks)) {
        if (!_factory) core::ThrowArgumentNullException("factory");
        _items.reserve(initialSize);
        _free.reserve(initialSize);
        for (std::size_t i = 0; i < initialSize; ++i) _free.push_back(Make());
    }
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;
    virtual ~MemoryPool() = default;

    std::shared_ptr<T> Spawn(Args... args) {
        if (_free.empty()) _free.push_back(Make());
        const std::size_t index = _free.front();
        _free.erase(_free.begin());
        Slot& slot = _items[index];
        slot.Out = true;
        if (_hooks.Reinitialize) _hooks.Reinitialize(args..., *slot.Item);
        if (_hooks.OnSpawned) _hooks.OnSpawned(*slot.Item);
        return slot.Item;
    }

    void Despawn(const T& item) {
        const std::size_t index = IndexOf(item);
        Slot& slot = _items[index];
        if (!slot.Out) core::ThrowInvalidOperationException("[" + _name + "] The item was already despawned");
        slot.Out = false;
        if (_hooks.OnDespawned) _hooks.OnDespawned(*slot.Item);
        _free.push_back(index);
    }

    bool Owns(const T& item) const {
        for (const Slot& slot : _items) {
            if (slot.Item.get() == &item) return true;
        }
        return false;
    }
    std::size_t NumTotal() const { return _items.size(); }
    std::size_t NumInactive() const { return _free.size(); }
    std::size_t NumActive() const { return _items.size() - _free.size(); }

private:
    struct Slot {
        std::shared_ptr<T> Item;
        bool Out = false;
    };

    std::size_t Make() {
        auto item = _factory();
        if (!item) core::ThrowInvalidOperationException("[" + _name + "] The factory made no item");
        _items.push_back(Slot{item, false});
        if (_hooks.OnCreated) _hooks.OnCreated(*item);
        return _items.size() - 1;
    }

    std::size_t IndexOf(const T& item) const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i].Item.get() == &item) return i;
        }
        core::ThrowInvalidOperationException("[" + _name + "] The item does not belong to this pool");
    }

    std::string _name;
    Factory _factory;
    PoolHooks<T, Args...> _hooks;
    std::vector<Slot> _items;
    std::vector<std::size_t> _free;
};

}  // namespace tindrel::ui
