/*
 * Declares the start-up step that connects existing card entities to their views. Every card is
 * linked to the list, available coaches also to the selection list, and the selected card, if
 * there is one, to the platform. Later changes reach the views through the reactive card systems.
 */
#pragma once

#include <memory>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "progression/cards/ICardsListController.h"
#include "progression/cards/ICoachPlatformController.h"
#include "progression/cards/ICoachSelectionController.h"
#include "platform/di/Inject.h"
#include "platform/ecs/IInitializeSystem.h"

namespace tindrel {

// Links the card entities, made at loading, to the card screens when the game
// scene starts, and puts the selected coach on the platform.
class CardsInitializeSystem final : public ecs::IInitializeSystem {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 150,
                                              "CardsInitializeSystem"};
    using Deps = di::Inject<Contexts, ICardsListController, ICoachSelectionController, ICoachPlatformController>;

    CardsInitializeSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ICardsListController> cardsListController,
                          std::shared_ptr<ICoachSelectionController> coachSelectionController,
                          std::shared_ptr<ICoachPlatformController> coachPlatformController);

    // The experience component is touched only after all links are made. One card is enough for
    // the readiness mark, since CheckLevelUpReadinessSystem scans its whole group on any change.
    void Initialize() override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ICardsListController> _cardsListController;
    std::shared_ptr<ICoachSelectionController> _coachSelectionController;
    // Not called when no card is selected.
    std::shared_ptr<ICoachPlatformController> _coachPlatformController;
};

}  // namespace tindrel
