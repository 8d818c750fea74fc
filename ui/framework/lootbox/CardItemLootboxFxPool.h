#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/pools/MemoryPool.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/effects/IFxPool.h"
#include "ui/framework/lootbox/CardItemLootboxView.h"

namespace tindrel {

// The lootbox summary's items. Like the other effect pools it makes
// InitialSize items at once and grows when all are out, moves a spawned item
// under its parent keeping its world position, and stops one given back; a
// spawn only activates the item, since a summary card takes its play scale
// when its move starts.
class CardItemLootboxFxPool final : public ICardItemLootboxFxPool {
public:
    static constexpr int InitialSize = 20;
    using Factory = std::function<std::shared_ptr<CardItemLootboxView>()>;

    explicit CardItemLootboxFxPool(Factory factory, int initialSize = InitialSize)
        : _pool("CardItemLootboxFxPool", std::move(factory),
                initialSize > 0 ? static_cast<std::size_t>(initialSize) : 0u, Hooks()) {}

    CardItemLootboxView& Spawn(ui::Node& parent) override { return *_pool.Spawn(parent); }
    // An item of another pool, or one already back, is refused (InvalidOperationException).
    void Despawn(CardItemLootboxView& view) override { _pool.Despawn(view); }

    std::size_t NumTotal() const { return _pool.NumTotal(); }
    std::size_t NumActive() const { return _pool.NumActive(); }
    std::size_t NumInactive() const { return _pool.NumInactive(); }

private:
    ui::PoolHooks<CardItemLootboxView, ui::Node&> Hooks() {
        ui::PoolHooks<CardItemLootboxView, ui::Node&> hooks;
        hooks.OnCreated = [this](CardItemLootboxView& item) { item.SetDespawn([this, &item] { Despawn(item); }); };
        hooks.Reinitialize = [](ui::Node& parent, CardItemLootboxView& item) { item.Node().SetParent(&parent, true); };
        hooks.OnSpawned = [](CardItemLootboxView& item) { item.Node().SetActive(true); };
        hooks.OnDespawned = [](CardItemLootboxView& item) { item.Stop(); };
        return hooks;
    }

    ui::MemoryPool<CardItemLootboxView, ui::Node&> _pool;
};

}  // namespace tindrel
