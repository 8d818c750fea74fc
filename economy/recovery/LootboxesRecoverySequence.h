/*
 * Models the lootbox loading step as a small state machine: two optional reply slots, the
 * subscriptions that fill them and a BackendReplyWait that tells whether the run is still open.
 * Invoke empties the slots, replies flow through TryJoin and OnRequestResult into the two apply
 * methods, and the wait's completion closes the run.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ecs/generated/ContextsFwd.h"
#include "ecs/services/ILootboxService.h"
#include "economy/recovery/BackendReplyWait.h"
#include "economy/recovery/ILootboxRecoverySequence.h"
#include "foundation/content/cards/ILootboxSettingsDatabase.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"
#include "webapi/records/GetLootboxesInfoReply.h"
#include "webapi/records/GetUsualLootboxUpdateAtReply.h"

namespace tindrel {

// Makes every lootbox kind of the table, then applies the backend's lootbox
// list (free cooldowns, owned amounts) and the saved stock with the next
// refresh time, once both replies are in. Without them the kinds stay as the
// table makes them.
class LootboxesRecoverySequence final : public ILootboxRecoverySequence {
public:
    using Deps = di::Inject<di::SignalBus, ILootboxSettingsDatabase, IValtorApiManager, Contexts, PlayerProfile,
                            ITimeProvider, ILootboxService, rx::Scheduler>;

    // The two replies joined.
    struct LootboxesRequestResult {
        GetLootboxesInfoReply LootboxesListReceived;
        GetUsualLootboxUpdateAtReply StockRefreshTimeReceived;
    };

    LootboxesRecoverySequence(std::shared_ptr<di::SignalBus> signalBus,
                              std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase,
                              std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<Contexts> contexts,
                              std::shared_ptr<PlayerProfile> profile, std::shared_ptr<ITimeProvider> timeProvider,
                              std::shared_ptr<ILootboxService> lootboxService, std::shared_ptr<rx::Scheduler> scheduler);

    void Invoke(std::function<void()> onComplete) override;

private:
    // Called after each stored reply; it returns without effect unless both slots are filled and
    // the wait is open.
    void TryJoin();
    // Reads the clock once, so that cooldowns and stock are judged against the same instant.
    void OnRequestResult(const LootboxesRequestResult& result);
    void ApplyLootboxes(const GetLootboxesInfoReply& reply, int64_t now);
    // updateAt, now and the saved NextUpdateTime are compared or stored in place of one another,
    // so they must share one time unit.
    void ApplyStockRefreshTime(int64_t updateAt, int64_t now);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ILootboxSettingsDatabase> _lootboxSettingsDatabase;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<ITimeProvider> _timeProvider;
    std::shared_ptr<ILootboxService> _lootboxService;
    BackendReplyWait _wait;
    // Holds just the two reply subscriptions; the error signal and the timer belong to _wait.
    rx::CompositeDisposable _replies;
    // Empty means the reply has not come in this run; the same holds for _stockRefreshTime.
    std::optional<GetLootboxesInfoReply> _lootboxes;
    std::optional<GetUsualLootboxUpdateAtReply> _stockRefreshTime;
};

}  // namespace tindrel
