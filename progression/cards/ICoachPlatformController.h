#pragma once

#include "ecs/generated/ContextsFwd.h"

namespace tindrel {

// The coach platform of the game scene: the selected coach, its activation button and timer.
class ICoachPlatformController {
public:
    virtual ~ICoachPlatformController() = default;
    virtual void LinkView(CardEntity& card, CardContext& context) = 0;
    virtual void UnlinkView() = 0;
};

}  // namespace tindrel
