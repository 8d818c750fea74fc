/*
 * Turns lootbox settings into an entity through BuildEntity, so a refused id leaves nothing
 * behind.
 */
#include "ecs/factories/LootboxExtensions.h"

#include "ecs/factories/BuildEntity.h"
#include "ecs/generated/Lootbox/LootboxContext.h"

namespace tindrel {

LootboxEntity* LootboxExtensions::CreateLootbox(LootboxContext& context, const LootboxSettingsVo& settings) {
    return BuildEntity(context, [&](LootboxEntity& entity) {
        entity.AddId(settings.Id);
        entity.AddName(settings.Name);
        entity.AddRarity(settings.Rarity);
        entity.AddPrice(settings.Price);
        entity.AddMaxInStock(settings.MaxAvailable);
        // Stock starts at its ceiling: MaxAvailable 5 gives 5 of 5 available, while Amount starts
        // at 0.
        entity.AddAvailableInStock(settings.MaxAvailable);
        entity.AddAmount(0);
        if (settings.Cooldown != 0) entity.isFree(true);
    });
}

}  // namespace tindrel
