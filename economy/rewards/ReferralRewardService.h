/*
 * Declares the listener that pays referral rewards; it offers no payout method, since the whole
 * payout runs in the callback that Initialize subscribes.
 */
#pragma once

#include <memory>

#include "economy/rewards/IReferralRewardService.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// A referral reward pays platform currency, with the congratulation window.
class ReferralRewardService final : public IReferralRewardService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, ICurrenciesService>;

    ReferralRewardService(std::shared_ptr<di::SignalBus> signalBus,
                          std::shared_ptr<ICurrenciesService> currenciesService);

    // Must run before the first referral signal that is to be paid.
    void Initialize() override;
    // Ends the subscription, after which referral signals no longer credit anything here.
    void Dispose() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
