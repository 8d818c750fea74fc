/*
 * Declares a reaction to cards being given a state. Filter lets through cards that still have both
 * a state and a type, and Execute sends each to the list controller before it looks at whether the
 * card is available. What follows depends on the type: a coach goes to the selection controller,
 * while for other cards a command is created.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "progression/cards/ICardsListController.h"
#include "progression/cards/ICoachSelectionController.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// Follows each card's state: the list item is redrawn, an owned coach joins the
// coach selection list and an owned artifact puts its skill in force.
class CardStateUpdateSystem final : public ecs::ReactiveSystem<CardEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 200,
                                              "CardStateUpdateSystem"};
    using Deps = di::Inject<Contexts, ICardsListController, ICoachSelectionController, ICardSettingsDatabase>;

    CardStateUpdateSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ICardsListController> cardsListController,
                          std::shared_ptr<ICoachSelectionController> coachSelectionController,
                          std::shared_ptr<ICardSettingsDatabase> cardSettingsDatabase);

protected:
    std::unique_ptr<ecs::Collector<CardEntity>> GetTrigger(ecs::Context<CardEntity>& context) override;
    bool Filter(CardEntity& entity) override;
    void Execute(const std::vector<CardEntity*>& entities) override;

private:
    // Kept beyond construction because Execute creates its skill commands in the command context.
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ICardsListController> _cardsListController;
    std::shared_ptr<ICoachSelectionController> _coachSelectionController;
    // Asked only for available cards that are not coaches, to find the skill that belongs to the
    // card id.
    std::shared_ptr<ICardSettingsDatabase> _cardSettingsDatabase;
};

}  // namespace tindrel
