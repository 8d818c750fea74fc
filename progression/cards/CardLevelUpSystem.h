/*
 * Declares a reaction that ties the level component of cards to the list controller. The base
 * class drives the three overrides: GetTrigger names the change to watch, Filter drops cards that
 * no longer qualify, and Execute hands over the remainder. The system changes no entity itself.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "progression/cards/ICardsListController.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// Redraws the level of a card whose level changed.
class CardLevelUpSystem final : public ecs::ReactiveSystem<CardEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 150,
                                              "CardLevelUpSystem"};
    using Deps = di::Inject<Contexts, ICardsListController>;

    CardLevelUpSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ICardsListController> cardsListController);

protected:
    std::unique_ptr<ecs::Collector<CardEntity>> GetTrigger(ecs::Context<CardEntity>& context) override;
    bool Filter(CardEntity& entity) override;
    // The cards given here have passed Filter, so each has a level and is not marked destroyed.
    void Execute(const std::vector<CardEntity*>& entities) override;

private:
    std::shared_ptr<ICardsListController> _cardsListController;
};

}  // namespace tindrel
