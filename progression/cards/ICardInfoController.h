#pragma once

#include "ecs/generated/ContextsFwd.h"

namespace tindrel {

// The card information window; its level-up button asks for the card it shows.
class ICardInfoController {
public:
    virtual ~ICardInfoController() = default;
    virtual void LinkView(CardEntity& card) = 0;
};

}  // namespace tindrel
