/*
 * Turns a level-up signal into a coin payment. The subscription made at initialization hands the
 * new level number to the handler, which finds that level's row, parses its reward text into a big
 * integer and adds the amount as soft currency. A missing row, a bad amount or a failed addition
 * ends in a log line.
 */
#include "economy/rewards/LevelUpRewardService.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/numbers/BigIntegerText.h"
#include "foundation/signals/SignalLevelUp.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "LevelUpRewardService";

}  // namespace

LevelUpRewardService::LevelUpRewardService(std::shared_ptr<di::SignalBus> signalBus,
                                           std::shared_ptr<ICurrenciesService> currenciesService,
                                           std::shared_ptr<LevelsDatabase> levelsDatabase)
    : _signalBus(std::move(signalBus)),
      _currenciesService(std::move(currenciesService)),
      _levelsDatabase(std::move(levelsDatabase)) {}

void LevelUpRewardService::Initialize() {
    _disposable.Add(SubscribeTotal<SignalLevelUp>(*_signalBus, Tag,
                                                  [this](const SignalLevelUp& s) { OnLevelUp(s.LevelModel.Level); }));
}

// A row without a reward text pays nothing, as one whose reward is "0". The
// signal comes in the middle of a merge, so a reward that cannot be paid is
// logged and skipped rather than thrown into it.
void LevelUpRewardService::OnLevelUp(int32_t level) {
    const auto& rows = _levelsDatabase->Levels();
    const auto row = std::find_if(rows.begin(), rows.end(), [level](const LevelModel& r) { return r.Level == level; });
    // Rows are matched by their Level value and not by position, so the table may have gaps or any
    // order. If a level appears twice, the first row is used.
    if (row == rows.end()) {
        core::Log::Error(Tag, "Level " + std::to_string(level) + " has no row in the levels table; nothing is paid");
        return;
    }
    if (row->Reward.empty()) return;
    mpz_class reward;
    // The sign is tested only after a successful parse. A negative amount is refused like
    // unreadable text, so a level-up cannot take coins away.
    if (!TryParseBigInteger(row->Reward, reward) || reward < 0) {
        core::Log::Error(Tag,
                         "The reward of level " + std::to_string(level) + " is not a number of coins; nothing is paid");
        return;
    }
    // Zero returns silently before the currency service is called, unlike a negative amount, which
    // is logged.
    if (reward == 0) return;
    try {
        _currenciesService->Addition(Currency(ECurrencyType::Soft, reward));
    } catch (const std::exception& error) {
        core::Log::Error(Tag, "The reward of level " + std::to_string(level) + " could not be paid: " + error.what());
    }
}

void LevelUpRewardService::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
