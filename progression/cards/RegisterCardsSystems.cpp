/*
 * Adds the card systems to the registry, from showing and updating cards to the level-up chain.
 * The group, priority and number are not given here but stand in the type's own Install attribute,
 * as the 250 of ShowCardInfoSystem does, so each system's header must be included in full.
 */
#include "progression/cards/RegisterCardsSystems.h"

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "progression/cards/AddCardExperienceSystem.h"
#include "progression/cards/CardExperienceUpdatedSystem.h"
#include "progression/cards/CardLevelUpSystem.h"
#include "progression/cards/CardStateUpdateSystem.h"
#include "progression/cards/CardsInitializeSystem.h"
#include "progression/cards/CardsStateUpdateSystem.h"
#include "progression/cards/CheckCardExperienceSystem.h"
#include "progression/cards/CheckLevelUpReadinessSystem.h"
#include "progression/cards/CheckScienceSystem.h"
#include "progression/cards/LevelUpCardSystem.h"
#include "progression/cards/OnCardLevelUpSystem.h"
#include "progression/cards/ShowCardInfoSystem.h"

namespace tindrel {

void RegisterCardsSystems(SystemInstallRegistry& registry) {
    registry.Register<CardsInitializeSystem>();
    registry.Register<CardStateUpdateSystem>();
    registry.Register<ShowCardInfoSystem>();
    registry.Register<CardsStateUpdateSystem>();
    registry.Register<CardExperienceUpdatedSystem>();
    registry.Register<CheckLevelUpReadinessSystem>();
    registry.Register<CardLevelUpSystem>();
    registry.Register<AddCardExperienceSystem>();
    registry.Register<CheckCardExperienceSystem>();
    // These last three carry one level-up through with the numbers 301, 302 and 350: price check,
    // request to the backend, and applying the confirmed result.
    registry.Register<CheckScienceSystem>();
    registry.Register<LevelUpCardSystem>();
    registry.Register<OnCardLevelUpSystem>();
}

}  // namespace tindrel
