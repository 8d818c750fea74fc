#pragma once

namespace tindrel {

class ParameterEntity;

// The active-bonuses window as the game's start-up sees it: one row per parameter.
class IActiveBonusesController {
public:
    virtual ~IActiveBonusesController() = default;
    virtual void AddItemView(ParameterEntity& entity) = 0;
};

}  // namespace tindrel
