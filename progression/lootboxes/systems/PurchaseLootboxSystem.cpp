/*
 * Turns each buy-lootbox action into a backend request and keeps a queue entry for it until an
 * answer or a timer ends the wait. Execute fills the queue, the two signal handlers find an entry
 * by product type and parameter, and the timer finds it by number. The bus subscriptions follow
 * the queue: the first entry makes them and End drops them with the last.
 */
#include "progression/lootboxes/systems/PurchaseLootboxSystem.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Contexts.h"
#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/signals/SignalBuyProductFailed.h"
#include "foundation/signals/SignalValtorApiError.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/signals/SignalsLootboxBought.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "progression/windows/ProgressionWindowTypes.h"

namespace tindrel {

namespace {
constexpr std::string_view kTag = "PurchaseLootboxSystem";
}  // namespace

PurchaseLootboxSystem::PurchaseLootboxSystem(std::shared_ptr<Contexts> contexts,
                                             std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<IValtorApiManager> valtorApiManager,
                                             std::shared_ptr<rx::Scheduler> scheduler)
    : ARequestSystem<ActionEntity>(contexts->action(), ActionMatcher::BuyLootbox()),
      _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)),
      _scheduler(std::move(scheduler)) {}

void PurchaseLootboxSystem::Execute(const std::vector<ActionEntity*>& entities) {
    for (ActionEntity* action : entities) {
        action->isDestroyed(true);
        const int32_t id = action->buyLootbox()->LootboxId;
        // The number tells apart purchases of the same kind. If lootbox 7 is bought twice as
        // numbers 0 and 1, a reply naming 7 ends number 0, and the timer of number 1 still finds
        // its own entry.
        const int64_t number = _nextNumber++;
        if (_pending.empty()) {
            _replySubscription = _signalBus->Subscribe<SignalBuyProduct>(
                [this](const SignalBuyProduct& signal) { OnBuyProduct(signal); });
            _failureSubscription = _signalBus->Subscribe<SignalBuyProductFailed>(
                [this](const SignalBuyProductFailed& signal) { OnBuyProductFailed(signal); });
        }
        // Queued before BuyProduct is called, so an answer raised inside that call already finds
        // its entry. The timer captures the number and not an iterator, which a later push_back or
        // erase on the deque could invalidate.
        _pending.push_back(
            {number, id, _scheduler->RealTimeTimer(ReplyTimeoutSeconds, [this, number] { OnTimeout(number); })});
        _signalBus->Fire(SignalWindowOpen(std::string(ProgressionWindowTypes::WaitingWindow)));
        _valtorApiManager->BuyProduct(EProductType::Lootbox, std::to_string(id));
    }
}

std::deque<PurchaseLootboxSystem::Pending>::iterator PurchaseLootboxSystem::Answered(EProductType productType,
                                                                                   const std::string& parameter) {
    if (productType != EProductType::Lootbox) return _pending.end();
    // New entries go to the back, so the first match is the oldest. The id is compared in the same
    // text form that Execute sends.
    return std::find_if(_pending.begin(), _pending.end(),
                        [&](const Pending& pending) { return std::to_string(pending.LootboxId) == parameter; });
}

void PurchaseLootboxSystem::End(std::deque<Pending>::iterator purchase) {
    _pending.erase(purchase);
    if (_pending.empty()) {
        _replySubscription.Dispose();
        _failureSubscription.Dispose();
    }
}

void PurchaseLootboxSystem::OnBuyProduct(const SignalBuyProduct& signal) {
    auto answered = Answered(signal.ProductType, signal.Parameter);
    if (answered == _pending.end()) return;
    // Copied out first, since End erases the entry and leaves the iterator invalid.
    const int32_t id = answered->LootboxId;
    End(answered);
    _signalBus->Fire(SignalsLootboxBought(id));
}

void PurchaseLootboxSystem::OnBuyProductFailed(const SignalBuyProductFailed& signal) {
    auto answered = Answered(signal.ProductType, signal.Parameter);
    if (answered == _pending.end()) return;
    core::Log::Warning(kTag, "The purchase of lootbox " + std::to_string(answered->LootboxId) +
                                 " failed: " + signal.ErrorCode.ToString());
    End(answered);
}

void PurchaseLootboxSystem::OnTimeout(int64_t number) {
    auto expired = std::find_if(_pending.begin(), _pending.end(),
                                [&](const Pending& pending) { return pending.Number == number; });
    // A purchase that was already answered is no longer in the queue, so a timer that still fires
    // for it changes nothing.
    if (expired == _pending.end()) return;
    core::Log::Warning(kTag, "The purchase of lootbox " + std::to_string(expired->LootboxId) + " got no reply in time");
    // Erased before the error signal goes out, so its handlers see a queue without this purchase.
    End(expired);
    _signalBus->Fire(SignalValtorApiError(ValtorApiErrorCode::UnknownError));
}

// Forgets the purchases still waiting without a log entry or a signal. Both subscriptions capture
// this, so they must end before the system does.
void PurchaseLootboxSystem::Dispose() {
    _replySubscription.Dispose();
    _failureSubscription.Dispose();
    _pending.clear();
}

}  // namespace tindrel
