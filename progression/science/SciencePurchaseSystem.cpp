/*
 * Carries a science purchase from request to result. Execute turns a request into a confirmation
 * dialog, Confirm sends the accepted purchase to the backend, and an answer or the timer ends the
 * wait. The pending purchase, the two subscriptions and the timer form one state: Confirm sets
 * them together and ClearPending drops them together.
 */
#include "progression/science/SciencePurchaseSystem.h"

#include <utility>

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Contexts.h"
#include "economy/shop/HardShopService.h"
#include "foundation/records/ScienceJsonVo.h"
#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/signals/SignalBuyProductFailed.h"
#include "foundation/signals/SignalConfirmPurchaseAlert.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/signals/SignalsScienceBought.h"
#include "platform/di/SignalBus.h"
#include "progression/windows/ProgressionWindowTypes.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

namespace {
constexpr std::string_view kTag = "SciencePurchaseSystem";
// The product type the backend's science purchase record carries.
constexpr int32_t kScienceJsonType = 3;
}  // namespace

SciencePurchaseSystem::SciencePurchaseSystem(std::shared_ptr<Contexts> contexts,
                                             std::shared_ptr<IScienceExchangeDatabase> scienceExchangeDatabase,
                                             std::shared_ptr<IValtorApiManager> valtorApiManager,
                                             std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<rx::Scheduler> scheduler)
    : ARequestSystem<ActionEntity>(contexts->action(), ActionMatcher::BuyScience()),
      _scienceExchangeDatabase(std::move(scienceExchangeDatabase)),
      _valtorApiManager(std::move(valtorApiManager)),
      _signalBus(std::move(signalBus)),
      _scheduler(std::move(scheduler)) {}

// Several requests may each raise their own dialog, as nothing is pending until one of them is
// confirmed.
void SciencePurchaseSystem::Execute(const std::vector<ActionEntity*>& entities) {
    for (ActionEntity* request : entities) {
        request->isDestroyed(true);
        const std::string& name = request->buyScience()->Name;
        const ScienceExchangeVo& pack = _scienceExchangeDatabase->GetByName(name);
        ScienceJsonVo parameter;
        parameter.type = kScienceJsonType;
        parameter.key = name;
        // Copies the name, price and reward, because the callback may run long after the request
        // entity is gone. The JSON text is built once here and serves both as the parameter sent
        // and as the key that answers are matched against.
        const Purchase purchase{name, pack.Price, pack.ScienceReward, json::ToText(parameter)};
        _signalBus->Fire(SignalConfirmPurchaseAlert(pack.Price, [this, purchase]() { Confirm(purchase); }));
    }
}

void SciencePurchaseSystem::Confirm(const Purchase& purchase) {
    // Overwriting the waiting purchase would leave its answer without a match, so the second one
    // is logged and dropped.
    if (_pending) {
        core::Log::Warning(kTag, "A purchase is already waiting for the backend; the science pack " +
                                     purchase.ScienceItemName + " is not bought");
        return;
    }
    // Set before BuyProduct is called, along with the subscriptions, so that an answer raised
    // inside that call is recognised.
    _pending = purchase;
    _signalBus->Fire(SignalWindowOpen(std::string(ProgressionWindowTypes::WaitingWindow)));
    _replySubscription =
        _signalBus->Subscribe<SignalBuyProduct>([this](const SignalBuyProduct& signal) { OnBuyProduct(signal); });
    _failureSubscription = _signalBus->Subscribe<SignalBuyProductFailed>(
        [this](const SignalBuyProductFailed& signal) { OnBuyProductFailed(signal); });
    _replyTimeout = _scheduler->RealTimeTimer(ReplyTimeoutSeconds, [this]() { EndWait("got no reply in time"); });
    try {
        _valtorApiManager->BuyProduct(EProductType::Science, purchase.Parameter);
    } catch (...) {
        // Not sent, so nothing will answer it.
        ClearPending();
        throw;
    }
}

// Both signals answer every product purchase; only those naming this pack end its wait.
bool SciencePurchaseSystem::Answers(EProductType productType, const std::string& parameter) const {
    // The test of _pending comes first, as the last comparison reads through it. The parameter
    // text holds the pack's key, so an answer for another pack does not match.
    return _pending && productType == EProductType::Science && parameter == _pending->Parameter;
}

void SciencePurchaseSystem::OnBuyProduct(const SignalBuyProduct& signal) {
    if (!Answers(signal.ProductType, signal.Parameter)) return;
    // Copied because ClearPending empties the optional. Clearing before the signal is fired also
    // lets a handler of that signal start a new purchase without being refused.
    const Purchase done = *_pending;
    ClearPending();
    _signalBus->Fire(SignalsScienceBought(done.HardPrice, done.ScienceReward));
}

void SciencePurchaseSystem::OnBuyProductFailed(const SignalBuyProductFailed& signal) {
    if (Answers(signal.ProductType, signal.Parameter)) EndWait("failed: " + signal.ErrorCode.ToString());
}

// Needs a pending purchase, since it reads the name. Answers ensures this for a failure, and for
// the timer ClearPending does, by disposing of it whenever the purchase is cleared. The reason
// completes the log sentence, as in "got no reply in time".
void SciencePurchaseSystem::EndWait(const std::string& reason) {
    core::Log::Warning(kTag, "The purchase of the science pack " + _pending->ScienceItemName + " " + reason);
    ClearPending();
    _signalBus->Fire(SignalGameplayNotification(HardShopService::PurchaseFailedMessage));
}

void SciencePurchaseSystem::ClearPending() {
    _replySubscription.Dispose();
    _failureSubscription.Dispose();
    // Without this, the timer of a finished purchase could end the wait of the next one too early.
    _replyTimeout.Dispose();
    _pending.reset();
}

}  // namespace tindrel
