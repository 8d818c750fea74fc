/*
 * Declares a reactive system over cards that keeps only the selection controller, since the
 * changed cards are handed to it and no context is needed later. The constructor uses the contexts
 * just to reach the card context for its base. The three overrides act in turn: GetTrigger names
 * the change that collects a card, Filter decides whether the card still counts, and Execute
 * receives the rest.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "progression/cards/ICoachSelectionController.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// Redraws the skill texts of a coach whose level changed.
class CoachLevelUpSystem final : public ecs::ReactiveSystem<CardEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 900,
                                              "CoachLevelUpSystem"};
    using Deps = di::Inject<Contexts, ICoachSelectionController>;

    CoachLevelUpSystem(std::shared_ptr<Contexts> contexts,
                       std::shared_ptr<ICoachSelectionController> coachSelectionController);

protected:
    std::unique_ptr<ecs::Collector<CardEntity>> GetTrigger(ecs::Context<CardEntity>& context) override;
    bool Filter(CardEntity& entity) override;
    void Execute(const std::vector<CardEntity*>& entities) override;

private:
    std::shared_ptr<ICoachSelectionController> _coachSelectionController;
};

}  // namespace tindrel
