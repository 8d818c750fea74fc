#pragma once

#include <memory>

#include "ecs/generated/ContextsFwd.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/interfaces/IItemFactories.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Makes every unit of the board: from a model id (shop, box opening), from a
// model (the merge) or from a saved state (load). A new unit starts boosted
// while a speed bonus is active.
class UnitFactory final : public IUnitFactory {
public:
    using Deps = di::Inject<ItemsDatabase, Contexts>;

    UnitFactory(std::shared_ptr<ItemsDatabase> database, std::shared_ptr<Contexts> contexts);

    std::shared_ptr<Unit> Create(int32_t modelId) override;
    std::shared_ptr<Unit> Create(const std::shared_ptr<const ItemVo>& model) override;
    std::shared_ptr<Unit> Create(const Serialization::Models::UnitState& state) override;

    // The Speed parameter's add part above 0 or its multiplier above 1.
    bool IsSpeedBoostActive() const;

private:
    std::shared_ptr<ItemsDatabase> _database;
    // The Speed entity is looked up at each use: a return to the menu replaces it.
    std::shared_ptr<Contexts> _contexts;
};

}  // namespace tindrel
