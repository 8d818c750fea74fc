#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/IDisposeSystem.h"
#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "platform/di/Inject.h"
#include "platform/ecs/IInitializeSystem.h"
#include "ui/framework/screens/IHardCurrencyObserverController.h"
#include "ui/framework/screens/IScienceCurrencyObserverController.h"
#include "ui/framework/screens/ISoftCurrencyObserverController.h"

namespace tindrel {

// Links every currency number on screen to its currency's entity when the
// game scene starts (soft, then hard, then science) and unlinks them all when
// the bootstrap resets or ends.
class CurrenciesInitializeSystem final : public ecs::IInitializeSystem, public IDisposeSystem {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 100,
                                              "CurrenciesInitializeSystem"};
    using Deps = di::Inject<Contexts, ICurrenciesService, di::All<ISoftCurrencyObserverController>,
                            di::All<IHardCurrencyObserverController>, di::All<IScienceCurrencyObserverController>>;

    CurrenciesInitializeSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ICurrenciesService> currenciesService,
                               std::vector<std::shared_ptr<ISoftCurrencyObserverController>> soft,
                               std::vector<std::shared_ptr<IHardCurrencyObserverController>> hard,
                               std::vector<std::shared_ptr<IScienceCurrencyObserverController>> science);

    // A currency without its entity throws: the load that should have made it is broken.
    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::vector<std::shared_ptr<ISoftCurrencyObserverController>> _soft;
    std::vector<std::shared_ptr<IHardCurrencyObserverController>> _hard;
    std::vector<std::shared_ptr<IScienceCurrencyObserverController>> _science;
};

}  // namespace tindrel
