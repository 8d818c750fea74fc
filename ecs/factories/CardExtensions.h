#pragma once

#include "ecs/contexts/Card/ECardState.h"
#include "ecs/generated/ContextsFwd.h"
#include "foundation/config/CardSettingsVo.h"

namespace tindrel {

class CardExtensions {
public:
    // A card as configured, Unavailable until its location level is reached. A second
    // card of an id already present is refused by the "Id" index.
    static CardEntity* CreateCard(CardContext& context, const CardSettingsVo& settings);
    // Accessible drops the location requirement; Available also starts the card at
    // level 1 with no experience. Any other state is refused with "Unknown card state".
    static void UpdateState(CardEntity& entity, ECardState state);
};

}  // namespace tindrel
