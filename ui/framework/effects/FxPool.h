#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/pools/MemoryPool.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/effects/IFxPool.h"

namespace tindrel {

// A pool of effect views of one kind under the interface TInterface: it makes
// InitialSize views from the template at once and one more whenever all are
// out. A spawned view moves under the given parent keeping its world position
// and plays; a view given back stops. Each view gets the action that returns
// exactly itself, so an effect can give itself back when its move ends.
// A pool whose views start playing later (lootbox cards play when their move
// starts) overrides OnSpawned.
template <class TView, class TInterface = IFxPool<TView>>
class FxPool : public TInterface {
public:
    static constexpr int InitialSize = 20;
    using Factory = std::function<std::shared_ptr<TView>()>;

    // A negative size makes no views up front.
    FxPool(std::string name, Factory factory, int initialSize = InitialSize)
        : _pool(std::move(name), std::move(factory), initialSize > 0 ? static_cast<std::size_t>(initialSize) : 0u,
                Hooks()) {}

    TView& Spawn(ui::Node& parent) override { return *_pool.Spawn(parent); }
    // A view of another pool, or one already back, is refused (InvalidOperationException).
    void Despawn(TView& view) override { _pool.Despawn(view); }

    std::size_t NumTotal() const { return _pool.NumTotal(); }
    std::size_t NumActive() const { return _pool.NumActive(); }
    std::size_t NumInactive() const { return _pool.NumInactive(); }

protected:
    // What a spawned view does once it is under its parent: it plays.
    virtual void OnSpawned(TView& item) { item.Play(); }

private:
    ui::PoolHooks<TView, ui::Node&> Hooks() {
        ui::PoolHooks<TView, ui::Node&> hooks;
        hooks.OnCreated = [this](TView& item) { item.SetDespawn([this, &item] { Despawn(item); }); };
        hooks.Reinitialize = [](ui::Node& parent, TView& item) { item.Node().SetParent(&parent, true); };
        hooks.OnSpawned = [this](TView& item) { OnSpawned(item); };
        hooks.OnDespawned = [](TView& item) { item.Stop(); };
        return hooks;
    }

    ui::MemoryPool<TView, ui::Node&> _pool;
};

}  // namespace tindrel
