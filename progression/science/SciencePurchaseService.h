#pragma once

#include <memory>
#include <string>

#include "ecs/generated/ContextsFwd.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "progression/science/ISciencePurchaseService.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Starts science purchases and mirrors a completed one locally: the hard
// currency paid goes, the science bought comes, until the backend's balances
// replace both.
class SciencePurchaseService final : public ISciencePurchaseService,
                                     public di::IInitializable,
                                     public di::IDisposeHook {
public:
    using Deps = di::Inject<Contexts, di::SignalBus, ICurrenciesService>;

    SciencePurchaseService(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus,
                           std::shared_ptr<ICurrenciesService> currenciesService);

    void BuyScience(const std::string& key) override;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    rx::Disposable _scienceBought;
};

}  // namespace tindrel
