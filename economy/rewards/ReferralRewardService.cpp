/*
 * Answers each referral signal with two steps inside one callback: the amount is credited as
 * platform currency, then the congratulation window shows it.
 */
#include "economy/rewards/ReferralRewardService.h"

#include <string>
#include <utility>

#include "economy/rewards/RewardActions.h"
#include "foundation/signals/SignalReferralReward.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

ReferralRewardService::ReferralRewardService(std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<ICurrenciesService> currenciesService)
    : _signalBus(std::move(signalBus)), _currenciesService(std::move(currenciesService)) {}

void ReferralRewardService::Initialize() {
    _disposable.Add(_signalBus->Subscribe<SignalReferralReward>([this](const SignalReferralReward& s) {
        // The credit comes before the window, so an addition that throws shows no congratulation.
        // An amount of 5 credits 5 and reads "x5".
        _currenciesService->Addition(Currency(ECurrencyType::Hard, mpz_class(s.Amount)));
        ShowCongratulation(*_signalBus, "QuestHard", "x" + std::to_string(s.Amount));
    }));
}

void ReferralRewardService::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
