/*
 * Reacts to the apply flag on skill entities and switches the backdrop's income particles. The
 * constructor fixes two skill ids, the trigger collects flag changes, the filter keeps entities
 * with either id, and Execute passes their flag on.
 */
#include "ui/framework/systems/IncomeFallingCoinTrailSystem.h"

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "foundation/records/ERewardType.h"
#include "ui/framework/scene/IBackgroundView.h"

namespace tindrel {

namespace {

// The card whose skill is the coach's income boost.
constexpr int32_t IncomeCardId = 1;

}  // namespace

// The ids are kept as plain numbers, so a later change in the bonus or card settings is not seen.
IncomeFallingCoinTrailSystem::IncomeFallingCoinTrailSystem(std::shared_ptr<Contexts> contexts,
                                                           std::shared_ptr<ICardSettingsDatabase> cardSettingsDatabase,
                                                           std::shared_ptr<IGameplayBonuses> gameplayBonuses,
                                                           std::shared_ptr<IBackgroundView> backgroundView)
    : ecs::ReactiveSystem<SkillEntity>(contexts->skill()),
      _backgroundView(std::move(backgroundView)),
      _mewBonusSkillId(gameplayBonuses->MewBonus().GetReward(ERewardType::IncomeBoost).SkillId),
      _cardSkillId(cardSettingsDatabase->Get(IncomeCardId).SkillId) {}

std::unique_ptr<ecs::Collector<SkillEntity>> IncomeFallingCoinTrailSystem::GetTrigger(
    ecs::Context<SkillEntity>& context) {
    // Both directions are needed: additions alone would start the particles but never stop them.
    return context.CreateCollector(SkillMatcher::Apply(), ecs::GroupEvent::AddedOrRemoved);
}

bool IncomeFallingCoinTrailSystem::Filter(SkillEntity& entity) {
    // hasId comes first because the id is read right after it. With ids 7 and 12 kept, an entity
    // with id 9 is dropped.
    return entity.hasId() && (entity.id()->Value == _mewBonusSkillId || entity.id()->Value == _cardSkillId);
}

void IncomeFallingCoinTrailSystem::Execute(const std::vector<SkillEntity*>& entities) {
    // The flag is read at execution, not when it changed, so an entity gives its present state.
    for (SkillEntity* entity : entities) _backgroundView->IncomeParticle(entity->isApply());
}

}  // namespace tindrel
