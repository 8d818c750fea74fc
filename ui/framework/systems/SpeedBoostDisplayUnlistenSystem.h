/*
 * Declares the counterpart of SpeedBoostDisplayListenSystem, with the same dependencies, base
 * class and set of overrides, for the moment the skill is taken off. Each of the two systems holds
 * its own copy of the skill id.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"
#include "progression/screens/ISpeedBoostController.h"

namespace tindrel {

// Lets the speed-boost screen go of the speed-bonus skill once it is taken off.
class SpeedBoostDisplayUnlistenSystem final : public ecs::ReactiveSystem<SkillEntity> {
public:
    // Same execution type and priority as the listening system, which carries 830 here.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 840,
                                              "SpeedBoostDisplayUnlistenSystem"};
    using Deps = di::Inject<Contexts, IGameplayBonuses, ISpeedBoostController>;

    // The speed-bonus skill id is read once, here.
    SpeedBoostDisplayUnlistenSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<IGameplayBonuses> gameplayBonuses,
                              std::shared_ptr<ISpeedBoostController> speedBoostController);

protected:
    std::unique_ptr<ecs::Collector<SkillEntity>> GetTrigger(ecs::Context<SkillEntity>& context) override;
    bool Filter(SkillEntity& entity) override;
    void Execute(const std::vector<SkillEntity*>& entities) override;

private:
    std::shared_ptr<ISpeedBoostController> _speedBoostController;
    // Must come from the same bonus setting as the listening system's id, or the two would follow
    // different skills.
    int32_t _speedBonusSkillId;
};

}  // namespace tindrel
