/*
 * Declares the system that clears the Cooldown flag once a card's timer is gone.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// Frees a coach whose cooldown ended.
class CoachCooldownFinishedSystem final : public ecs::ReactiveSystem<CardEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 250,
                                              "CoachCooldownFinishedSystem"};
    using Deps = di::Inject<Contexts>;

    explicit CoachCooldownFinishedSystem(std::shared_ptr<Contexts> contexts);

protected:
    // Timer removal also marks the end of an active phase, so the trigger alone does not prove
    // that a cooldown ended; Filter has to tell the two apart.
    std::unique_ptr<ecs::Collector<CardEntity>> GetTrigger(ecs::Context<CardEntity>& context) override;
    bool Filter(CardEntity& entity) override;
    void Execute(const std::vector<CardEntity*>& entities) override;
};

}  // namespace tindrel
