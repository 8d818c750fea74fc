/*
 * Puts science purchase requests into the action context and books the currencies once a purchase
 * is reported as done. The systems that handle the request work between these two steps and reach
 * this service only through SignalsScienceBought.
 */
#include "progression/science/SciencePurchaseService.h"

#include <gmpxx.h>

#include <utility>

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Contexts.h"
#include "foundation/signals/SignalsScienceBought.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

SciencePurchaseService::SciencePurchaseService(std::shared_ptr<Contexts> contexts,
                                               std::shared_ptr<di::SignalBus> signalBus,
                                               std::shared_ptr<ICurrenciesService> currenciesService)
    : _contexts(std::move(contexts)),
      _signalBus(std::move(signalBus)),
      _currenciesService(std::move(currenciesService)) {}

// Only creates the request; the balance check and the confirmation happen later, when the systems
// run.
void SciencePurchaseService::BuyScience(const std::string& key) { _contexts->action().CreateEntity()->AddBuyScience(key); }

void SciencePurchaseService::Initialize() {
    _scienceBought = _signalBus->Subscribe<SignalsScienceBought>([this](const SignalsScienceBought& signal) {
        // A pack bought for 100 hard that gives 500 science takes 100 from one balance and adds
        // 500 to the other.
        _currenciesService->Substraction(Currency(ECurrencyType::Hard, mpz_class(signal.ValtorQuantity)));
        _currenciesService->Addition(Currency(ECurrencyType::Science, mpz_class(signal.ScienceQuantity)));
    });
}

void SciencePurchaseService::Dispose() { _scienceBought.Dispose(); }

}  // namespace tindrel
