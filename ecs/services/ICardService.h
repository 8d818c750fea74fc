#pragma once

#include <cstdint>

namespace tindrel {

// Card and coach requests from screens and reward code; each becomes a command or an
// action entity that the card systems carry out.
class ICardService {
public:
    virtual ~ICardService() = default;
    virtual void ShowCardDetails(int32_t id) = 0;
    // Ignored while a level-up it started waits for the backend.
    virtual void LevelUpCard(int32_t id) = 0;
    virtual void SelectCoach(int32_t id) = 0;
    virtual void UnselectCoach() = 0;
    virtual void ActivateCoach(int32_t id) = 0;
    virtual void AddCardExperience(int32_t id, int32_t amount) = 0;
};

}  // namespace tindrel
