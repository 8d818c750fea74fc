/*
 * Builds card entities from their settings and moves them between card states. Creation goes
 * through BuildEntity, so a refused component destroys the half-made card. The location
 * requirement added at creation is what UpdateState drops once the card leaves Unavailable.
 */
#include "ecs/factories/CardExtensions.h"

#include "ecs/factories/BuildEntity.h"
#include "ecs/generated/Card/CardContext.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

CardEntity* CardExtensions::CreateCard(CardContext& context, const CardSettingsVo& settings) {
    return BuildEntity(context, [&](CardEntity& entity) {
        entity.AddId(settings.Id);
        entity.AddName(settings.Name);
        entity.AddType(settings.Type);
        entity.AddRarity(settings.Rarity);
        entity.AddMaxLevel(settings.MaxLevel);
        entity.AddState(ECardState::Unavailable);
        entity.AddAdventureMapLevelToAccess(settings.RequiredMapLevel);
    });
}

void CardExtensions::UpdateState(CardEntity& entity, ECardState state) {
    switch (state) {
        case ECardState::Unavailable:
            break;
        case ECardState::Accessible:
            if (entity.hasAdventureMapLevelToAccess()) entity.RemoveAdventureMapLevelToAccess();
            break;
        case ECardState::Available:
            // A card can come here straight from Unavailable with the requirement still on it,
            // while one that was Accessible has already lost it, hence the test.
            if (entity.hasAdventureMapLevelToAccess()) entity.RemoveAdventureMapLevelToAccess();
            // Asking for Available again puts a card that has progressed back to level 1 with 0
            // experience.
            entity.ReplaceLevel(1);
            entity.ReplaceExperience(0);
            break;
        default:
            throw core::ArgumentOutOfRangeException("state", "Unknown card state");
    }
    // Last, so whoever reacts to the state sees the card already in it.
    entity.ReplaceState(state);
}

}  // namespace tindrel
