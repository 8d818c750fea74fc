/*
 * Declares the reactive system that undoes what CoachLinkSystem sets up, through the same two
 * controllers. It keeps no pointer to the contexts, because Execute works from the collected
 * cards: once the flag is gone, the context can no longer say which coach held it. The three
 * overrides act in turn as trigger, filter and handler.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "progression/cards/ICoachPlatformController.h"
#include "progression/cards/ICoachSelectionController.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// A coach taken off the platform goes back to the selection list and the platform empties.
class CoachUnlinkSystem final : public ecs::ReactiveSystem<CardEntity> {
public:
    // This order is below the 319 and 320 of the systems that clear and set Selected on request.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 220,
                                              "CoachUnlinkSystem"};
    using Deps = di::Inject<Contexts, ICoachSelectionController, ICoachPlatformController>;

    CoachUnlinkSystem(std::shared_ptr<Contexts> contexts,
                      std::shared_ptr<ICoachSelectionController> coachSelectionController,
                      std::shared_ptr<ICoachPlatformController> coachPlatformController);

protected:
    std::unique_ptr<ecs::Collector<CardEntity>> GetTrigger(ecs::Context<CardEntity>& context) override;
    bool Filter(CardEntity& entity) override;
    void Execute(const std::vector<CardEntity*>& entities) override;

private:
    std::shared_ptr<ICoachSelectionController> _coachSelectionController;
    std::shared_ptr<ICoachPlatformController> _coachPlatformController;
};

}  // namespace tindrel
