/*
 * Declares the link between a timer's end and the removal of its skill. It reacts to the Timer
 * component going away, so a skill that never had a timer is not touched and stays in force.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// A timed skill whose timer ended is taken off.
class SkillTimerDisableSystem final : public ecs::ReactiveSystem<SkillEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 200,
                                              "SkillTimerDisableSystem"};
    using Deps = di::Inject<Contexts>;

    explicit SkillTimerDisableSystem(std::shared_ptr<Contexts> contexts);

protected:
    std::unique_ptr<ecs::Collector<SkillEntity>> GetTrigger(ecs::Context<SkillEntity>& context) override;
    bool Filter(SkillEntity& entity) override;
    // Only clears the flag; withdrawing the skill's effects is left to RemoveSkillSystem.
    void Execute(const std::vector<SkillEntity*>& entities) override;
};

}  // namespace tindrel
