/*
 * Declares the reaction that refills a free kind after its wait.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// A free kind whose cooldown ended holds its one box again.
class FreeLootboxCooldownFinishedSystem final : public ecs::ReactiveSystem<LootboxEntity> {
public:
    // At 200 it is numbered just before LootboxAmountUpdatedSystem (201), which passes on the
    // amount and stock written here.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 200,
                                              "FreeLootboxCooldownFinishedSystem"};
    using Deps = di::Inject<Contexts>;

    explicit FreeLootboxCooldownFinishedSystem(std::shared_ptr<Contexts> contexts);

protected:
    // Listens for removal, not for a new Timer, so starting a cooldown is not what it looks for.
    std::unique_ptr<ecs::Collector<LootboxEntity>> GetTrigger(ecs::Context<LootboxEntity>& context) override;
    // Also keeps out destroyed kinds and those that are not free.
    bool Filter(LootboxEntity& entity) override;
    void Execute(const std::vector<LootboxEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
};

}  // namespace tindrel
