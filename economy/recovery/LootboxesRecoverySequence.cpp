/*
 * Joins two independent backend replies, in whichever order they come, and writes them onto
 * lootbox entities made from the table. Invoke clears the last run's state, opens the wait,
 * subscribes, creates the entities and only then sends both requests. Each handler stores its
 * reply and calls TryJoin, which goes on when the second one is in. The apply steps then share one
 * reading of the clock, and _wait.Complete ends the run.
 */
#include "economy/recovery/LootboxesRecoverySequence.h"

#include <utility>

#include "ecs/factories/LootboxExtensions.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "foundation/signals/SignalLootboxesListReceived.h"
#include "foundation/signals/SignalStockRefreshTimeReceived.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

LootboxesRecoverySequence::LootboxesRecoverySequence(std::shared_ptr<di::SignalBus> signalBus,
                                                     std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase,
                                                     std::shared_ptr<IValtorApiManager> valtorApiManager,
                                                     std::shared_ptr<Contexts> contexts,
                                                     std::shared_ptr<PlayerProfile> profile,
                                                     std::shared_ptr<ITimeProvider> timeProvider,
                                                     std::shared_ptr<ILootboxService> lootboxService,
                                                     std::shared_ptr<rx::Scheduler> scheduler)
    : _signalBus(signalBus),
      _lootboxSettingsDatabase(std::move(lootboxSettingsDatabase)),
      _valtorApiManager(std::move(valtorApiManager)),
      _contexts(std::move(contexts)),
      _profile(std::move(profile)),
      _timeProvider(std::move(timeProvider)),
      _lootboxService(std::move(lootboxService)),
      _wait(std::move(signalBus), std::move(scheduler), "LootboxesRecoverySequence") {}

void LootboxesRecoverySequence::Invoke(std::function<void()> onComplete) {
    // A reply left from an earlier run would let TryJoin pair an old reply with a new one.
    _lootboxes.reset();
    _stockRefreshTime.reset();
    _replies = rx::CompositeDisposable();
    // Opened before the requests, as TryJoin ignores replies while nothing is waiting. Giving up
    // drops both reply handlers, so a late reply cannot alter the entities.
    _wait.Start(std::move(onComplete), [this] { _replies.Dispose(); });
    // Heard before the requests go, so replies given at once are not missed.
    _replies.Add(_signalBus->Subscribe<SignalLootboxesListReceived>([this](const SignalLootboxesListReceived& s) {
        // The first list wins; a repeated signal must not replace it while the other reply is
        // pending.
        if (_lootboxes) return;
        _lootboxes = s.Reply;
        TryJoin();
    }));
    _replies.Add(_signalBus->Subscribe<SignalStockRefreshTimeReceived>([this](const SignalStockRefreshTimeReceived& s) {
        if (_stockRefreshTime) return;
        _stockRefreshTime = s.Reply;
        TryJoin();
    }));
    for (const LootboxSettingsVo& settings : _lootboxSettingsDatabase->LootboxSettingsVos()) {
        LootboxExtensions::CreateLootbox(_contexts->lootbox(), settings);
    }
    _valtorApiManager->GetLootboxes();
    _valtorApiManager->GetUsualLootboxUpdateAt();
}

void LootboxesRecoverySequence::TryJoin() {
    if (!_lootboxes || !_stockRefreshTime || !_wait.IsWaiting()) return;
    _replies.Dispose();
    OnRequestResult(LootboxesRequestResult{*_lootboxes, *_stockRefreshTime});
}

void LootboxesRecoverySequence::OnRequestResult(const LootboxesRequestResult& result) {
    const int64_t now = _timeProvider->NetworkTimeMM().Value();
    ApplyLootboxes(result.LootboxesListReceived, now);
    ApplyStockRefreshTime(result.StockRefreshTimeReceived.UpdateAt, now);
    _wait.Complete();
}

void LootboxesRecoverySequence::ApplyLootboxes(const GetLootboxesInfoReply& reply, int64_t now) {
    for (const CooldownedLootbox& cooldowned : reply.CooldownedLootboxes) {
        LootboxEntity* entity = ContextsExtensions::GetEntityWithId(_contexts->lootbox(), cooldowned.LootboxId);
        if (entity == nullptr) continue;
        // With lastOpenTime 1000000 and Cooldown 600000, readyAt is 1600000. At a now of 1200000
        // the box is cooling and its Timer is 1600, in a unit a thousand times coarser than the
        // other times, with the remainder dropped. At exactly 1600000 it counts as ready and its
        // amount becomes 1.
        const int64_t readyAt = cooldowned.lastOpenTime + _lootboxSettingsDatabase->Get(cooldowned.LootboxId).Cooldown;
        if (now < readyAt) {
            entity->isCooldown(true);
            entity->ReplaceTimer(readyAt / 1000);
        } else {
            entity->isCooldown(false);
            entity->ReplaceAmount(1);
        }
    }
    for (const UsualLootbox& usual : reply.UsualLootboxes) {
        LootboxEntity* entity = ContextsExtensions::GetEntityWithId(_contexts->lootbox(), usual.LootboxId);
        if (entity != nullptr) entity->ReplaceAmount(usual.amount);
    }
}

void LootboxesRecoverySequence::ApplyStockRefreshTime(int64_t updateAt, int64_t now) {
    for (const auto& state : _profile->Lootboxes) {
        LootboxEntity* entity = ContextsExtensions::GetEntityWithId(_contexts->lootbox(), state.Id);
        // Free kinds are skipped, so the maxInStock read below concerns only the others, which
        // must have that component.
        if (entity == nullptr || entity->isFree()) continue;
        // A saved stock holds only until its own refresh time: with NextUpdateTime 5000, a now of
        // 4000 keeps the saved amount, while 5000 refills to the maximum and takes the backend's
        // updateAt as the next time.
        if (now < state.NextUpdateTime) {
            entity->ReplaceAvailableInStock(state.AvailableAmount);
            entity->ReplaceNextUpdateTime(state.NextUpdateTime);
        } else {
            entity->ReplaceAvailableInStock(entity->maxInStock()->Value);
            entity->ReplaceNextUpdateTime(updateAt);
        }
    }
    _lootboxService->SetStockRefreshTime(updateAt);
}

}  // namespace tindrel
