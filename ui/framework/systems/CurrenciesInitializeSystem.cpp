/*
 * Connects the currency views to the entities that hold the amounts, and disconnects them again.
 * The controllers arrive in three lists, one per currency; each supplies its view, and every view
 * in a list is linked to the same entity. Initialize and Dispose walk the same lists, so a new
 * currency needs a step in both.
 */
#include "ui/framework/systems/CurrenciesInitializeSystem.h"

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Item/ItemContext.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "ui/framework/screens/CurrencyObserverView.h"
#include "ui/framework/screens/IHardCurrencyObserverController.h"
#include "ui/framework/screens/IScienceCurrencyObserverController.h"
#include "ui/framework/screens/ISoftCurrencyObserverController.h"

namespace tindrel {

CurrenciesInitializeSystem::CurrenciesInitializeSystem(
    std::shared_ptr<Contexts> contexts, std::shared_ptr<ICurrenciesService> currenciesService,
    std::vector<std::shared_ptr<ISoftCurrencyObserverController>> soft,
    std::vector<std::shared_ptr<IHardCurrencyObserverController>> hard,
    std::vector<std::shared_ptr<IScienceCurrencyObserverController>> science)
    : _contexts(std::move(contexts)),
      _currenciesService(std::move(currenciesService)),
      _soft(std::move(soft)),
      _hard(std::move(hard)),
      _science(std::move(science)) {}

void CurrenciesInitializeSystem::Initialize() {
    ItemContext& items = _contexts->item();
    // The entity is fetched even when the list is empty, so each currency must exist with no view
    // to show it. A throw at the hard currency leaves the soft views already linked.
    ItemEntity& softEntity = _currenciesService->GetCurrency(ECurrencyType::Soft);
    for (const auto& controller : _soft) controller->GetSoftObserverView().Link(softEntity, items);
    ItemEntity& hardEntity = _currenciesService->GetCurrency(ECurrencyType::Hard);
    for (const auto& controller : _hard) controller->GetHardObserverView().Link(hardEntity, items);
    ItemEntity& scienceEntity = _currenciesService->GetCurrency(ECurrencyType::Science);
    for (const auto& controller : _science) controller->GetScienceObserverView().Link(scienceEntity, items);
}

void CurrenciesInitializeSystem::Dispose() {
    // Unlinking asks only the views, so it needs neither the service nor the entities.
    for (const auto& controller : _soft) controller->GetSoftObserverView().Unlink();
    for (const auto& controller : _hard) controller->GetHardObserverView().Unlink();
    for (const auto& controller : _science) controller->GetScienceObserverView().Unlink();
}

}  // namespace tindrel
