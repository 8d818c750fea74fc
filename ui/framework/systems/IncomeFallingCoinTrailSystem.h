#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"
#include "ui/framework/scene/IBackgroundView.h"

namespace tindrel {

// Coins fall on the backdrop while the flying bonus's income boost or the
// first card's income skill is applied; the last entity of a pass decides.
class IncomeFallingCoinTrailSystem final : public ecs::ReactiveSystem<SkillEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Low, 500,
                                              "IncomeFallingCoinTrailSystem"};
    using Deps = di::Inject<Contexts, ICardSettingsDatabase, IGameplayBonuses, IBackgroundView>;

    // Reads the two skill ids once; a missing income-boost reward or card row 1 throws.
    IncomeFallingCoinTrailSystem(std::shared_ptr<Contexts> contexts,
                                 std::shared_ptr<ICardSettingsDatabase> cardSettingsDatabase,
                                 std::shared_ptr<IGameplayBonuses> gameplayBonuses,
                                 std::shared_ptr<IBackgroundView> backgroundView);

protected:
    std::unique_ptr<ecs::Collector<SkillEntity>> GetTrigger(ecs::Context<SkillEntity>& context) override;
    bool Filter(SkillEntity& entity) override;
    void Execute(const std::vector<SkillEntity*>& entities) override;

private:
    std::shared_ptr<IBackgroundView> _backgroundView;
    int32_t _mewBonusSkillId;
    int32_t _cardSkillId;
};

}  // namespace tindrel
