#include "progression/coaches/CardSkillLevelUpSystem.h"

#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "progression/cards/CardQueries.h"

namespace tindrel {

CardSkillLevelUpSystem::CardSkillLevelUpSystem(std::shared_ptr<Contexts> contexts,
                                               std::shared_ptr<ICardSettingsDatabase> cardSettingsDatabase)
    : ecs::ReactiveSystem<CardEntity>(contexts->card()),
      _contexts(std::move(contexts)),
      _cardSettingsDatabase(std::move(cardSettingsDatabase)) {}

std::unique_ptr<ecs::Collector<CardEntity>> CardSkillLevelUpSystem::GetTrigger(ecs::Context<CardEntity>& context) {
    return context.CreateCollector(CardMatcher::Level(), ecs::GroupEvent::Added);
}

bool CardSkillLevelUpSystem::Filter(CardEntity& entity) {
    return !entity.isDestroyed() && entity.hasId() && entity.hasLevel();
}

void CardSkillLevelUpSystem::Execute(const std::vector<CardEntity*>& entities) {
    for (CardEntity* card : entities) {
        // A coach whose active phase ended in this pass still has its skill until the
        // card-skill rule takes it off; it must not come back at the new level.
        if (CardQueries::IsCoach(*card) && !card->isActive()) continue;
        const int32_t skillId = _cardSettingsDatabase->Get(card->id()->Value).SkillId;
        SkillEntity* skill = ContextsExtensions::GetEntityWithId(_contexts->skill(), skillId);
        // A coach that is not active, or a skill that acts once, has nothing in force.
        if (skill == nullptr || skill->isDestroyed()) continue;
        skill->isApply(false);
        _contexts->command().CreateEntity()->AddUseSkill(skillId, card->level()->Value);
    }
}

}  // namespace tindrel
