/*
 * Reads and changes currency amounts, which are held as big integers on Item entities and not in
 * the service. Each read or write of a single balance goes through GetCurrency, which searches the
 * entity group by type and throws when there is no match. After a load, the hard and science
 * amounts are first taken from CrossSceneManager and then follow the balance signals. The entities
 * must therefore exist before InitializeAfterLoad runs.
 */
#include "economy/currencies/CurrenciesService.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Item/ItemContext.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalHardBalance.h"
#include "foundation/signals/SignalScienceBalance.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

std::string NameOfCurrency(ECurrencyType type) {
    switch (type) {
        case ECurrencyType::Soft: return "Soft";
        case ECurrencyType::Hard: return "Hard";
        case ECurrencyType::Ads: return "Ads";
        case ECurrencyType::Science: return "Science";
    }
    // Reached only by a value outside the enumerators, which is then shown as its number in the
    // error text.
    return std::to_string(static_cast<int32_t>(type));
}

// An entity needs all three components to be found, and one marked Destroyed drops out, so a
// balance being removed is treated as missing.
ecs::Group<ItemEntity>& CurrenciesGroup(Contexts& contexts) {
    return contexts.item().GetGroup(
        ItemMatcher::AllOf({ItemMatcher::Currency(), ItemMatcher::CurrencyAmount(), ItemMatcher::CurrencyType()})
            .NoneOf({ItemMatcher::Destroyed()}));
}

}  // namespace

// The group is taken from the member, since the contexts parameter has been moved from by then.
// This relies on _contexts being declared before _currenciesGroup, as members are initialized in
// declaration order.
CurrenciesService::CurrenciesService(std::shared_ptr<PlayerProfile> playerProfile,
                                     std::shared_ptr<CrossSceneManager> notDestroyOnLoadManager,
                                     std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts)
    : _playerProfile(std::move(playerProfile)),
      _notDestroyOnLoadManager(std::move(notDestroyOnLoadManager)),
      _signalBus(std::move(signalBus)),
      _contexts(std::move(contexts)),
      _currenciesGroup(CurrenciesGroup(*_contexts)) {}

// Returns the first entity of the type, so there should be one per type. The search refills the
// shared _lookup buffer on each call.
ItemEntity& CurrenciesService::GetCurrency(ECurrencyType type) {
    // Read every frame: the group is walked through a kept buffer, not a fresh copy.
    for (ItemEntity* entity : _currenciesGroup.GetEntities(_lookup)) {
        if (entity->currencyType()->Value == type) return *entity;
    }
    throw core::Exception(
        core::Format("[{0}] Not found currency with type: {1}", {"CurrenciesService", NameOfCurrency(type)}));
}

void CurrenciesService::SetCurrency(ECurrencyType type, const mpz_class& amount) {
    GetCurrency(type).ReplaceCurrencyAmount(amount);
}

void CurrenciesService::Addition(const Currency& currency) {
    // The lifetime coin total counts every soft gain, whatever its source.
    if (currency.Type == ECurrencyType::Soft) _playerProfile->TotalEarningSoftCurrency += currency.Value;
    ItemEntity& entity = GetCurrency(currency.Type);
    entity.ReplaceCurrencyAmount(entity.currencyAmount()->Value + currency.Value);
}

// The balance is not compared with the price here, so IsCanBuy has to be asked first: taking 8
// from 5 would store -3.
void CurrenciesService::Substraction(const Currency& currency) {
    ItemEntity& entity = GetCurrency(currency.Type);
    entity.ReplaceCurrencyAmount(entity.currencyAmount()->Value - currency.Value);
}

bool CurrenciesService::IsCanBuy(const Currency& price) {
    // A price equal to the balance can be paid: 100 buys at 100 but not at 101.
    return price.Value <= GetCurrency(price.Type).currencyAmount()->Value;
}

// The result holds type and amount pairs, so later changes to the entities do not show in it.
std::vector<Currency> CurrenciesService::GetCurrencies() {
    std::vector<Currency> currencies;
    for (ItemEntity* entity : _currenciesGroup.GetEntities()) {
        currencies.emplace_back(entity->currencyType()->Value, entity->currencyAmount()->Value);
    }
    return currencies;
}

void CurrenciesService::InitializeAfterLoad() {
    // Starts from an empty set, so that this load's subscriptions are not added to those of an
    // earlier one.
    _disposable = rx::CompositeDisposable();
    _disposable.Add(_signalBus->Subscribe<SignalHardBalance>(
        [this](const SignalHardBalance& signal) { OnHardBalance(signal.Balance); }));
    _disposable.Add(_signalBus->Subscribe<SignalScienceBalance>(
        [this](const SignalScienceBalance& signal) { OnScienceBalance(signal.Balance); }));
    // Balances reported before this point reached only CrossSceneManager, so they are copied in
    // once here; later ones come through the subscriptions above. The cast is there because gmpxx
    // has no constructor for long long.
    SetCurrency(ECurrencyType::Hard, mpz_class(static_cast<long>(_notDestroyOnLoadManager->HardBalance)));
    SetCurrency(ECurrencyType::Science, mpz_class(static_cast<long>(_notDestroyOnLoadManager->ScienceBalance)));
}

// The backend's number replaces the local one, whatever was debited meanwhile.
void CurrenciesService::OnHardBalance(int32_t balance) { SetCurrency(ECurrencyType::Hard, mpz_class(balance)); }

void CurrenciesService::OnScienceBalance(int64_t balance) {
    SetCurrency(ECurrencyType::Science, mpz_class(static_cast<long>(balance)));
}

void CurrenciesService::Dispose() { _disposable.Dispose(); }

void CurrenciesService::OnNotEnoughCurrency(const std::string& message) {
    _signalBus->Fire(SignalGameplayNotification(message));
}

}  // namespace tindrel
