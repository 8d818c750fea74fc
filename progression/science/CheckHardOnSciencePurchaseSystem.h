#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/content/cards/IScienceExchangeDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The science purchase guard: the hard balance must cover the pack's price, or
// the player is told how much is missing and no confirmation is asked.
class CheckHardOnSciencePurchaseSystem final : public ARequestSystem<ActionEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 101,
                                              "CheckHardOnSciencePurchaseSystem"};
    using Deps = di::Inject<Contexts, IScienceExchangeDatabase, ICurrenciesService, di::SignalBus>;

    CheckHardOnSciencePurchaseSystem(std::shared_ptr<Contexts> contexts,
                                     std::shared_ptr<IScienceExchangeDatabase> scienceExchangeDatabase,
                                     std::shared_ptr<ICurrenciesService> currenciesService,
                                     std::shared_ptr<di::SignalBus> signalBus);

protected:
    void Execute(const std::vector<ActionEntity*>& entities) override;

private:
    std::shared_ptr<IScienceExchangeDatabase> _scienceExchangeDatabase;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<di::SignalBus> _signalBus;
};

}  // namespace tindrel
