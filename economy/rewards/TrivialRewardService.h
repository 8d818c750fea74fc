#pragma once

#include <memory>

#include "economy/rewards/ITrivialRewardService.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Lap rewards and claimed offline earnings are paid in coins, chest rewards in
// platform currency; no window.
class TrivialRewardService final : public ITrivialRewardService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, ICurrenciesService>;

    TrivialRewardService(std::shared_ptr<di::SignalBus> signalBus,
                         std::shared_ptr<ICurrenciesService> currenciesService);

    void Initialize() override;
    void Dispose() override;
    void CreditChestReward(int32_t reward) override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
