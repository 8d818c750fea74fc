#pragma once

#include "ecs/contexts/Card/ECardState.h"
#include "ecs/generated/ContextsFwd.h"
#include "foundation/records/CardSettingsVo.h"

namespace tindrel {

class CardExtensions {
public:
    // A card as configured, Unavailable until its location level is reached. A second
    // card of an id already present is refused by the "Id" index.
    static CardEntity* CreateCard(CardContext& context, const CardSettingsVo& settings);
    // Accessible drops the location requirement; Available also starts the card at
    // level 1 with no experience; Unavailable only sets the state. The state is
    // replaced last, even when unchanged. A value outside ECardState is refused with
    // "Unknown card state" and the card is left as it was.
    static void UpdateState(CardEntity& entity, ECardState state);
};

}  // namespace tindrel
