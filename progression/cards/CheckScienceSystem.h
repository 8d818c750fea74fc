/*
 * Declares the system that holds back a card level-up unless the science balance covers it. It
 * reads the card and the currency, signals a shortage and can end the pending level-up, which is
 * why these four services are injected.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "progression/cards/ICardLevelUpProcess.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"

namespace tindrel {

// The second level-up guard: the science balance must cover the level-up price.
// Its veto tells the player how much science is missing.
class CheckScienceSystem final : public ARequestSystem<ActionEntity> {
public:
    // The number 301 comes just before the 302 of LevelUpCardSystem, which matches the same
    // requests and checks no price itself, so this guard has to act first.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 301,
                                              "CheckScienceSystem"};
    using Deps = di::Inject<Contexts, ICurrenciesService, di::SignalBus, ICardLevelUpProcess>;

    CheckScienceSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ICurrenciesService> currenciesService,
                       std::shared_ptr<di::SignalBus> signalBus,
                       std::shared_ptr<ICardLevelUpProcess> cardLevelUpProcess);

protected:
    void Execute(const std::vector<ActionEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ICardLevelUpProcess> _cardLevelUpProcess;
};

}  // namespace tindrel
