/*
 * Declares the link from the lootbox entities' numbers to the shop category.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"
#include "progression/lootboxes/IInAppLootboxesCategoryController.h"

namespace tindrel {

// Keeps the shop items' stock and amount texts current.
class LootboxAmountUpdatedSystem final : public ecs::ReactiveSystem<LootboxEntity> {
public:
    // Numbered one after FreeLootboxCooldownFinishedSystem (200), which writes both of the
    // components watched here.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 201,
                                              "LootboxAmountUpdatedSystem"};
    using Deps = di::Inject<Contexts, IInAppLootboxesCategoryController>;

    LootboxAmountUpdatedSystem(std::shared_ptr<Contexts> contexts,
                               std::shared_ptr<IInAppLootboxesCategoryController> categoryController);

protected:
    // Reacts to Amount and AvailableInStock being added; removing either is no trigger.
    std::unique_ptr<ecs::Collector<LootboxEntity>> GetTrigger(ecs::Context<LootboxEntity>& context) override;
    // Checks the state when the pass runs, which may have moved on since the trigger.
    bool Filter(LootboxEntity& entity) override;
    void Execute(const std::vector<LootboxEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    // Receives the whole entity and not just the number that changed.
    std::shared_ptr<IInAppLootboxesCategoryController> _categoryController;
};

}  // namespace tindrel
