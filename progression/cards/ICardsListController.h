#pragma once

#include "ecs/generated/ContextsFwd.h"

namespace tindrel {

// The card list screen: one item per card, redrawn as the card changes.
class ICardsListController {
public:
    virtual ~ICardsListController() = default;
    virtual void LinkView(CardEntity& card, CardContext& context) = 0;
    virtual void SetCardState(CardEntity& card) = 0;
    virtual void UpdateCardExperience(CardEntity& card) = 0;
    virtual void UpdateCardLevel(CardEntity& card) = 0;
};

}  // namespace tindrel
