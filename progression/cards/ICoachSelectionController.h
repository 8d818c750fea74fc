#pragma once

#include "ecs/generated/ContextsFwd.h"

namespace tindrel {

// The coach selection list and its slot of the selected coach.
class ICoachSelectionController {
public:
    virtual ~ICoachSelectionController() = default;
    virtual void LinkView(CardEntity& card) = 0;
    // True moves the card from the list into the selected slot, false back.
    virtual void SetSelected(CardEntity& card, bool isSelected) = 0;
    virtual void UpdateSkillData(CardEntity& card) = 0;
};

}  // namespace tindrel
