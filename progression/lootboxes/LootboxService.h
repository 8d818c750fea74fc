#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/rewards/ILootboxRewardService.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/services/ILootboxService.h"
#include "foundation/content/cards/ILootboxSettingsDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/engine/IDeviceInfo.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

struct SignalLootboxOpened;
struct SignalStockRefreshTimeReceived;

// Turns the screens' lootbox requests into actions and commands, and the backend's
// replies into credits and commands; keeps the countdown to the next stock refresh.
//
// When the refresh time is reached the backend is asked for the next one. A reply
// whose time has already passed, or no reply at all, does not start a request
// storm: requests are at least StockRequestIntervalMs apart, and the gap doubles
// (up to MaxStockRequestIntervalMs) until a reply with a time ahead arrives.
// Returning to the menu (the after-load dispose) stops the countdown and the
// requests; the next load starts them again with its refresh time.
//
// A reply that comes before the game is loaded (the loading's lootbox recovery
// asks for the time too) only sets the countdown: the recovery sets the stock
// for that time itself, and the game's systems that take the refresh command do
// not run yet, so a command would wait unconsumed or refill a kept stock.
class LootboxService final : public ILootboxService,
                             public di::IInitializable,
                             public di::ITickable,
                             public di::IInitializeAfterGameLoad {
public:
    using Deps = di::Inject<di::SignalBus, Contexts, ITimeProvider, IValtorApiManager, ICurrenciesService,
                            ILootboxSettingsDatabase, IAnalyticsWrapper, ILootboxRewardService, engine::IDeviceInfo>;

    static constexpr int64_t StockRequestIntervalMs = 30 * 1000;
    static constexpr int64_t MaxStockRequestIntervalMs = 10 * 60 * 1000;

    LootboxService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts,
                   std::shared_ptr<ITimeProvider> timeProvider, std::shared_ptr<IValtorApiManager> valtorApiManager,
                   std::shared_ptr<ICurrenciesService> currenciesService,
                   std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase,
                   std::shared_ptr<IAnalyticsWrapper> analyticsWrapper,
                   std::shared_ptr<ILootboxRewardService> lootboxRewardService,
                   std::shared_ptr<engine::IDeviceInfo> deviceInfo);

    void ShowLootboxInfo(int32_t id) override;
    void BuyLootbox(int32_t id) override;
    void OpenLootbox(int32_t id) override;
    void SetStockRefreshTime(int64_t time) override;
    std::string StockRefreshTimeLeft() const override { return _stockRefreshTimeLeft; }
    void AddLootbox(int32_t lootboxId, int32_t amount) override;

    void Initialize() override;
    void Tick() override;
    void InitializeAfterLoad() override;
    void Dispose() override;

    bool IsCountdownActive() const { return _isCountdownActive; }

    // "27:05:09" for 1 day, 3 hours, 5 minutes and 9.9 seconds: hours run past 24.
    static std::string FormatTimeLeft(int64_t milliseconds);

private:
    void Subscribe();
    void OnLootboxBought(int32_t id);
    void OnLootboxOpened(const SignalLootboxOpened& signal);
    void OnStockRefreshTimeReceived(const SignalStockRefreshTimeReceived& signal);
    void RequestStockRefreshTime(int64_t now);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ITimeProvider> _timeProvider;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<ILootboxSettingsDatabase> _lootboxSettingsDatabase;
    std::shared_ptr<IAnalyticsWrapper> _analyticsWrapper;
    std::shared_ptr<ILootboxRewardService> _lootboxRewardService;
    std::shared_ptr<engine::IDeviceInfo> _deviceInfo;
    rx::CompositeDisposable _subscriptions;

    // Set by the after-load hook, cleared by the dispose: only a loaded game's
    // replies post a stock refresh.
    bool _isGameLoaded = false;
    int64_t _stockRefreshTime = 0;
    bool _isCountdownActive = false;
    // The refresh time was reached and no reply with a time ahead has come yet.
    bool _isAwaitingRefreshTime = false;
    int64_t _nextStockRequestTime = 0;
    int64_t _stockRequestGap = StockRequestIntervalMs;
    std::string _stockRefreshTimeLeft;
};

}  // namespace tindrel
