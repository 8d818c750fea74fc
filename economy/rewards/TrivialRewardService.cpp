/*
 * Passes amounts that others have already worked out straight to the currency service. Lap profits
 * and claimed offline earnings arrive as signals and become coins; chest rewards arrive by a
 * direct call and become platform currency.
 */
#include "economy/rewards/TrivialRewardService.h"

#include <utility>

#include "foundation/signals/SignalItemProfit.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

TrivialRewardService::TrivialRewardService(std::shared_ptr<di::SignalBus> signalBus,
                                           std::shared_ptr<ICurrenciesService> currenciesService)
    : _signalBus(std::move(signalBus)), _currenciesService(std::move(currenciesService)) {}

void TrivialRewardService::Initialize() {
    // The reward is added as it comes, with no multiplier here, so whoever fires the signal must
    // have applied them all.
    _disposable.Add(_signalBus->Subscribe<SignalItemProfit>([this](const SignalItemProfit& s) {
        _currenciesService->Addition(Currency(ECurrencyType::Soft, s.Reward));
    }));
    _disposable.Add(_signalBus->Subscribe<SignalOfflineEarningClaimed>([this](const SignalOfflineEarningClaimed& s) {
        _currenciesService->Addition(Currency(ECurrencyType::Soft, s.Amount));
    }));
}

void TrivialRewardService::CreditChestReward(int32_t reward) {
    // Needs no subscription, so it does not depend on Initialize having run.
    _currenciesService->Addition(Currency(ECurrencyType::Hard, mpz_class(reward)));
}

void TrivialRewardService::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
