#include "economy/rewards/LevelUpRewardService.h"

#include <utility>

#include "foundation/numbers/BigIntegerText.h"
#include "foundation/signals/SignalLevelUp.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

LevelUpRewardService::LevelUpRewardService(std::shared_ptr<di::SignalBus> signalBus,
                                           std::shared_ptr<ICurrenciesService> currenciesService,
                                           std::shared_ptr<LevelsDatabase> levelsDatabase)
    : _signalBus(std::move(signalBus)),
      _currenciesService(std::move(currenciesService)),
      _levelsDatabase(std::move(levelsDatabase)) {}

void LevelUpRewardService::Initialize() {
    _disposable.Add(
        _signalBus->Subscribe<SignalLevelUp>([this](const SignalLevelUp& s) { OnLevelUp(s.LevelModel.Level); }));
}

// A row without a reward text pays nothing, as one whose reward is "0".
void LevelUpRewardService::OnLevelUp(int32_t level) {
    const std::string& text = _levelsDatabase->GetLevelModel(level).Reward;
    if (text.empty()) return;
    const mpz_class reward = ParseBigInteger(text);
    if (reward != 0) _currenciesService->Addition(Currency(ECurrencyType::Soft, reward));
}

void LevelUpRewardService::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
