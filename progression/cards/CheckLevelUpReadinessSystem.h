/*
 * Declares a reaction that reduces all cards to one yes or no for the notification mark.
 * Experience changes wake it, while the group it keeps supplies the cards to examine. The result
 * leaves only through the signal bus, so this system knows nothing of the view.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// The card button's mark: on while some card has the experience its next level needs.
class CheckLevelUpReadinessSystem final : public ecs::ReactiveSystem<CardEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 150,
                                              "CheckLevelUpReadinessSystem"};
    using Deps = di::Inject<Contexts, di::SignalBus>;

    CheckLevelUpReadinessSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus);

protected:
    std::unique_ptr<ecs::Collector<CardEntity>> GetTrigger(ecs::Context<CardEntity>& context) override;
    bool Filter(CardEntity& entity) override;
    void Execute(const std::vector<CardEntity*>& entities) override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    // A reference to a group obtained from the card context, not a copy, so it must not be used
    // after that group is gone.
    ecs::Group<CardEntity>& _gathering;
};

}  // namespace tindrel
