#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/content/cards/ICardsUpgradeDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Applies a level-up the backend confirmed: the science is debited as the backend
// did, the level rises and the next level's targets are set, or the experience
// components go at the highest level.
class OnCardLevelUpSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 350,
                                              "OnCardLevelUpSystem"};
    using Deps = di::Inject<Contexts, ICardsUpgradeDatabase, ICurrenciesService, IAnalyticsWrapper, di::SignalBus>;

    OnCardLevelUpSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ICardsUpgradeDatabase> cardsUpgradeDatabase,
                        std::shared_ptr<ICurrenciesService> currenciesService,
                        std::shared_ptr<IAnalyticsWrapper> analyticsWrapper, std::shared_ptr<di::SignalBus> signalBus);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    void LevelUp(CardEntity& card);

    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ICardsUpgradeDatabase> _cardsUpgradeDatabase;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<IAnalyticsWrapper> _analyticsWrapper;
    std::shared_ptr<di::SignalBus> _signalBus;
};

}  // namespace tindrel
