/*
 * Credits one task reward and shows it. Platform currency is added as given, while coins are
 * worked out from the player's best unit, the item table and the location's multiplier. Both ways
 * fill in a picture and a text, which the common last step sends to the congratulation window.
 */
#include "economy/rewards/TaskRewardManager.h"

#include <string>
#include <utility>

#include "economy/rewards/RewardActions.h"
#include "foundation/numbers/BigDecimal.h"
#include "foundation/numbers/SIUtils.h"
#include "platform/core/Throw.h"

namespace tindrel {

TaskRewardManager::TaskRewardManager(std::shared_ptr<PlayerProfile> profile,
                                     std::shared_ptr<IProfileManager> profileManager,
                                     std::shared_ptr<ICurrenciesService> currenciesService,
                                     std::shared_ptr<ItemsDatabase> itemsDatabase,
                                     std::shared_ptr<ICurrentLocationHolder> locationHolder,
                                     std::shared_ptr<di::SignalBus> signalBus)
    : SignalBus(std::move(signalBus)),
      _profile(std::move(profile)),
      _profileManager(std::move(profileManager)),
      _currenciesService(std::move(currenciesService)),
      _itemsDatabase(std::move(itemsDatabase)),
      _locationHolder(std::move(locationHolder)) {}

void TaskRewardManager::OnTaskReward(RewardType type, int64_t reward) {
    std::string image;
    std::string text;
    switch (type) {
        case RewardType::Hard:
            // The cast picks the long constructor, since mpz_class has none for long long, which
            // int64_t is on some platforms.
            _currenciesService->Addition(Currency(ECurrencyType::Hard, mpz_class(static_cast<long>(reward))));
            image = "SpinHardCurrencyWin";
            text = "x" + std::to_string(reward);
            break;
        case RewardType::Soft: {
            const int32_t level = _profileManager->GetMaxHangarUnitLevel(*_profile);
            // The reward counts laps, not coins: a base profit of 50, a reward of 10 and a
            // location multiplier of 2 give 50 * 10 * 2 = 1000 coins. The level is read at payout,
            // so a better unit raises the worth of a task already under way.
            const BigDecimal amount = _itemsDatabase->GetByLevel(level)->Parameters.Profit.Value() *
                                      BigDecimal(mpz_class(static_cast<long>(reward))) *
                                      BigDecimal(mpz_class(static_cast<long>(_locationHolder->Multiplier().Value())));
            // Only whole coins are credited, so 12.5 pays 12. The window's text is made from the
            // uncut amount.
            _currenciesService->Addition(Currency(ECurrencyType::Soft, amount.GetWholePart()));
            image = "QuestRewardSoft";
            text = "x" + SIUtils::GetValueWithSuffix(amount);
            break;
        }
        default:
            core::ThrowArgumentOutOfRangeException("type", "[TaskRewardManager] Unknown reward type " +
                                                               std::to_string(static_cast<int>(type)));
    }
    // Reached only after a credit, since an unknown type has thrown by now.
    ShowCongratulation(*SignalBus, image, text);
}

void TaskRewardManager::Dispose() { Disposable.Dispose(); }

}  // namespace tindrel
