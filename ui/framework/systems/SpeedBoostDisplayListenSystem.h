/*
 * Declares a reactive system over skill entities that links the applied speed-bonus skill to the
 * speed-boost controller. The three overrides form one chain: the trigger collects, the filter
 * narrows, and Execute acts on what is left.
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

// Shows the speed-boost timer once the speed-bonus skill is applied.
class SpeedBoostDisplayListenSystem final : public ecs::ReactiveSystem<SkillEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 830,
                                              "SpeedBoostDisplayListenSystem"};
    using Deps = di::Inject<Contexts, IGameplayBonuses, ISpeedBoostController>;

    // The speed-bonus skill id is read once, here.
    SpeedBoostDisplayListenSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<IGameplayBonuses> gameplayBonuses,
                              std::shared_ptr<ISpeedBoostController> speedBoostController);

protected:
    std::unique_ptr<ecs::Collector<SkillEntity>> GetTrigger(ecs::Context<SkillEntity>& context) override;
    bool Filter(SkillEntity& entity) override;
    // Needs at least one entity, because it takes the front of the list without a check.
    void Execute(const std::vector<SkillEntity*>& entities) override;

private:
    std::shared_ptr<ISpeedBoostController> _speedBoostController;
    // Fixed at construction, so a later change of the id in the gameplay bonuses is not seen.
    int32_t _speedBonusSkillId;
};

}  // namespace tindrel
