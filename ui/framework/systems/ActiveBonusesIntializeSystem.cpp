/*
 * Walks the group of parameter entities that have a type and hands each one to the active-bonuses
 * controller, once, on Initialize.
 */
#include "ui/framework/systems/ActiveBonusesIntializeSystem.h"

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "progression/screens/IActiveBonusesController.h"

namespace tindrel {

ActiveBonusesIntializeSystem::ActiveBonusesIntializeSystem(
    std::shared_ptr<Contexts> contexts, std::shared_ptr<IActiveBonusesController> activeBonusesController)
    : _contexts(std::move(contexts)), _activeBonusesController(std::move(activeBonusesController)) {}

void ActiveBonusesIntializeSystem::Initialize() {
    // The matcher admits only entities with a type, which is why the loop reads type() without
    // checking for it.
    auto& parameters = _contexts->parameter().GetGroup(ParameterMatcher::Type());
    for (ParameterEntity* entity : parameters.GetEntities()) {
        if (entity->type()->Value == EParameterType::TrackEarningCritAmount) continue;
        _activeBonusesController->AddItemView(*entity);
    }
}

}  // namespace tindrel
