/*
 * Declares the system that answers ShowCardInfo commands. It holds no card between runs: each
 * command carries an id that is looked up afresh in the card context, and the controller gets the
 * card found.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "progression/cards/ICardInfoController.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"

namespace tindrel {

// Opens the card information window on the card a ShowCardInfo command names.
class ShowCardInfoSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 250,
                                              "ShowCardInfoSystem"};
    using Deps = di::Inject<Contexts, ICardInfoController, di::SignalBus, IAnalyticsWrapper>;

    ShowCardInfoSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ICardInfoController> cardInfoController,
                       std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IAnalyticsWrapper> analyticsWrapper);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    // Kept for the look-up in Execute: the base class is given only the command context, while the
    // cards live in the card context.
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ICardInfoController> _cardInfoController;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IAnalyticsWrapper> _analyticsWrapper;
};

}  // namespace tindrel
