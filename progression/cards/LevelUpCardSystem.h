/*
 * Declares the last step of a level-up request before the backend: it consumes the request, opens
 * the waiting window and makes the call. The card entity is not needed, only the id in the
 * request, so the contexts serve the base class and are not kept.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "progression/cards/ICardLevelUpProcess.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"

namespace tindrel {

// Asks the backend to upgrade a card that passed both guards; the level-up is
// applied only on the backend's confirmation.
class LevelUpCardSystem final : public ARequestSystem<ActionEntity> {
public:
    // Needs a place after the 301 of CheckScienceSystem: run earlier, it would send requests whose
    // price has not been checked.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 302,
                                              "LevelUpCardSystem"};
    using Deps = di::Inject<Contexts, di::SignalBus, IValtorApiManager, ICardLevelUpProcess>;

    LevelUpCardSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus,
                      std::shared_ptr<IValtorApiManager> valtorApiManager,
                      std::shared_ptr<ICardLevelUpProcess> cardLevelUpProcess);

protected:
    void Execute(const std::vector<ActionEntity*>& entities) override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<ICardLevelUpProcess> _cardLevelUpProcess;
};

}  // namespace tindrel
