/*
 * Sits between the screens, the backend's signals and the ECS contexts. Requests to buy or open
 * become action entities; a bought signal then adds the box, charges its price and requests its
 * opening, and an opened signal credits the reward and posts the reply as a command. Separately,
 * Tick runs the stock countdown and, once it ends, asks the backend for the next time, which comes
 * back through OnStockRefreshTimeReceived. Both initialize hooks subscribe, and Dispose drops the
 * subscriptions and stops the countdown.
 */
#include "progression/lootboxes/LootboxService.h"

#include <gmpxx.h>

#include <algorithm>
#include <utility>

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalLootboxOpened.h"
#include "foundation/signals/SignalNoAvailableLootboxesInStock.h"
#include "foundation/signals/SignalStockRefreshTimeReceived.h"
#include "foundation/signals/SignalsLootboxBought.h"
#include "foundation/utils/DateTimeHelper.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/di/SignalBus.h"
#include "progression/lootboxes/LootboxNames.h"

namespace tindrel {

LootboxService::LootboxService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts,
                               std::shared_ptr<ITimeProvider> timeProvider,
                               std::shared_ptr<IValtorApiManager> valtorApiManager,
                               std::shared_ptr<ICurrenciesService> currenciesService,
                               std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase,
                               std::shared_ptr<IAnalyticsWrapper> analyticsWrapper,
                               std::shared_ptr<ILootboxRewardService> lootboxRewardService,
                               std::shared_ptr<engine::IDeviceInfo> deviceInfo)
    : _signalBus(std::move(signalBus)),
      _contexts(std::move(contexts)),
      _timeProvider(std::move(timeProvider)),
      _valtorApiManager(std::move(valtorApiManager)),
      _currenciesService(std::move(currenciesService)),
      _lootboxSettingsDatabase(std::move(lootboxSettingsDatabase)),
      _analyticsWrapper(std::move(analyticsWrapper)),
      _lootboxRewardService(std::move(lootboxRewardService)),
      _deviceInfo(std::move(deviceInfo)) {}

void LootboxService::ShowLootboxInfo(int32_t id) { _contexts->command().CreateEntity()->AddShowLootboxInfo(id); }

void LootboxService::BuyLootbox(int32_t id) { _contexts->action().CreateEntity()->AddBuyLootbox(id); }

// Goes to the action context and carries an id; the command of the same name in OnLootboxOpened
// carries the backend's reply instead.
void LootboxService::OpenLootbox(int32_t id) { _contexts->action().CreateEntity()->AddOpenLootbox(id); }

// A time already past is accepted too: the next Tick ends the countdown and goes on to the
// request, if its gap has passed.
void LootboxService::SetStockRefreshTime(int64_t time) {
    _stockRefreshTime = time;
    _isCountdownActive = true;
}

void LootboxService::AddLootbox(int32_t lootboxId, int32_t amount) {
    // One command per box, as the command carries only the kind: an amount of 3 posts three, and 0
    // or less posts none.
    for (int32_t i = 0; i < amount; ++i) _contexts->command().CreateEntity()->AddAddLootboxAmount(lootboxId);
}

void LootboxService::Initialize() { Subscribe(); }

void LootboxService::InitializeAfterLoad() {
    _isGameLoaded = true;
    Subscribe();
}

void LootboxService::Dispose() {
    _subscriptions.Dispose();
    _isGameLoaded = false;
    _isCountdownActive = false;
    _isAwaitingRefreshTime = false;
    // With the back-off at its start values, the next countdown to run out may send its request at
    // once.
    _nextStockRequestTime = 0;
    _stockRequestGap = StockRequestIntervalMs;
}

void LootboxService::Subscribe() {
    // Both initialize hooks come here, so the old set is dropped first; with two sets a single
    // opened signal would credit its reward twice.
    _subscriptions.Dispose();
    _subscriptions = rx::CompositeDisposable();
    _subscriptions.Add(_signalBus->Subscribe<SignalsLootboxBought>(
        [this](const SignalsLootboxBought& signal) { OnLootboxBought(signal.LootboxId); }));
    _subscriptions.Add(_signalBus->Subscribe<SignalLootboxOpened>(
        [this](const SignalLootboxOpened& signal) { OnLootboxOpened(signal); }));
    _subscriptions.Add(_signalBus->Subscribe<SignalStockRefreshTimeReceived>(
        [this](const SignalStockRefreshTimeReceived& signal) { OnStockRefreshTimeReceived(signal); }));
    _subscriptions.Add(_signalBus->Subscribe<SignalNoAvailableLootboxesInStock>([this] {
        _signalBus->Fire(SignalGameplayNotification(std::string(LootboxNames::NoAvailableLootboxesInStock)));
    }));
}

void LootboxService::Tick() {
    if (!_isCountdownActive && !_isAwaitingRefreshTime) return;
    const int64_t now = _timeProvider->NetworkTimeMM().Value();
    if (_isCountdownActive) {
        if (now < _stockRefreshTime) {
            _stockRefreshTimeLeft = FormatTimeLeft(_stockRefreshTime - now);
            return;
        }
        // The countdown hands over to the wait for a new time, and the same tick falls through to
        // the request below.
        _stockRefreshTimeLeft = FormatTimeLeft(0);
        _isCountdownActive = false;
        _isAwaitingRefreshTime = true;
    }
    if (now >= _nextStockRequestTime) RequestStockRefreshTime(now);
}

void LootboxService::RequestStockRefreshTime(int64_t now) {
    _nextStockRequestTime = now + _stockRequestGap;
    // The gaps after successive requests run 30, 60, 120, 240 and 480 seconds, then stay at 600,
    // as 960 is cut to the maximum.
    _stockRequestGap = std::min(_stockRequestGap * 2, MaxStockRequestIntervalMs);
    _valtorApiManager->GetUsualLootboxUpdateAt();
}

void LootboxService::OnStockRefreshTimeReceived(const SignalStockRefreshTimeReceived& signal) {
    // A failed reply changes nothing, so an ongoing wait continues and Tick asks again after the
    // gap. A reply during a running countdown is dropped, so it can neither move the time nor post
    // another refresh.
    if (!signal.ErrorCode.IsSuccess() || _isCountdownActive) return;
    const int64_t updateAt = signal.Reply.UpdateAt;
    _stockRefreshTime = updateAt;
    _isCountdownActive = true;
    // A time ahead ends the back-off; a past one leaves it to the next, later request.
    if (updateAt > _timeProvider->NetworkTimeMM().Value()) {
        _isAwaitingRefreshTime = false;
        _stockRequestGap = StockRequestIntervalMs;
    }
    if (_isGameLoaded) _contexts->command().CreateEntity()->AddRefreshLootboxStock(updateAt);
}

void LootboxService::OnLootboxBought(int32_t id) {
    AddLootbox(id, 1);
    // The price comes from the settings table, not from the signal, and is charged only now, since
    // BuyLootbox merely posts the request.
    const int64_t price = _lootboxSettingsDatabase->Get(id).Price;
    _currenciesService->Substraction(Currency(ECurrencyType::Hard, mpz_class(static_cast<long>(price))));
    _analyticsWrapper->Event(LootboxNames::LootboxBoughtByType, {{"typeId", id}});
    _analyticsWrapper->Event(LootboxNames::LootboxBoughtByUser, {{_deviceInfo->DeviceUniqueIdentifier(), id}});
    // Every bought box is opened at once.
    OpenLootbox(id);
}

void LootboxService::OnLootboxOpened(const SignalLootboxOpened& signal) {
    // A failed opening stops here: it credits nothing, posts no command and is not counted in the
    // analytics.
    if (!signal.ErrorCode.IsSuccess()) return;
    _lootboxRewardService->CreditLootboxReward(signal.Reply);
    _contexts->command().CreateEntity()->AddOpenLootbox(signal.Reply);
    _analyticsWrapper->Event(LootboxNames::LootboxOpenByType, {{"typeId", signal.Reply.LootboxId}});
}

std::string LootboxService::FormatTimeLeft(int64_t milliseconds) {
    return DateTimeHelper::FormatTimeLeft(core::TimeSpan::FromMilliseconds(milliseconds));
}

}  // namespace tindrel
