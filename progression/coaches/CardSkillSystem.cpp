/*
 * Keeps a card's skill in step with its Active flag. The collector wakes when the flag is set and
 * when it is cleared, and Execute then goes by the flag's present value: an active card gets a
 * UseSkill command at its level, an inactive one has Apply cleared on its skill entity.
 */
#include "progression/coaches/CardSkillSystem.h"

#include <string>
#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "platform/core/Log.h"

namespace tindrel {

CardSkillSystem::CardSkillSystem(std::shared_ptr<Contexts> contexts,
                                 std::shared_ptr<ICardSettingsDatabase> cardSettingsDatabase)
    : ecs::ReactiveSystem<CardEntity>(contexts->card()),
      _contexts(std::move(contexts)),
      _cardSettingsDatabase(std::move(cardSettingsDatabase)) {}

std::unique_ptr<ecs::Collector<CardEntity>> CardSkillSystem::GetTrigger(ecs::Context<CardEntity>& context) {
    return context.CreateCollector(CardMatcher::Active(), ecs::GroupEvent::AddedOrRemoved);
}

// The flag is not tested here, since cards that turned inactive must reach Execute as well.
bool CardSkillSystem::Filter(CardEntity& entity) { return !entity.isDestroyed() && entity.hasId(); }

void CardSkillSystem::Execute(const std::vector<CardEntity*>& entities) {
    for (CardEntity* card : entities) {
        const int32_t skillId = _cardSettingsDatabase->Get(card->id()->Value).SkillId;
        if (card->isActive()) {
            if (!card->hasLevel()) {
                core::Log::Warning("CardSkillSystem", "Card " + std::to_string(card->id()->Value) +
                                                          " turned active without a level; its skill is not used");
                continue;
            }
            _contexts->command().CreateEntity()->AddUseSkill(skillId, card->level()->Value);
        } else if (SkillEntity* skill = ContextsExtensions::GetEntityWithId(_contexts->skill(), skillId)) {
            // Reached only when the skill has an entity; with none there is nothing to switch off.
            skill->isApply(false);
        }
    }
}

}  // namespace tindrel
