/*
 * Decides when listed offers become active, runs the timers of temporary ones and tells the
 * display service. Initialize sets up the condition strategies and waits for
 * SignalOffersInitialized; from then on the offer collection's add and remove events drive OnAdded
 * and OnRemoved, and a strategy's callback makes CheckOfferConditions look at the inactive offers
 * again. CheckOfferTimer stores an expiry per offer key, so the time left follows the clock and
 * does not restart. When the time runs out, RefuseOnExpiry asks the offer service to refuse the
 * offer.
 */
#include "monetisation/offers/OfferCollectionListener.h"

#include <exception>
#include <utility>

#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/offers/OfferLeftTimeVo.h"
#include "foundation/signals/SignalOffersInitialized.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "monetisation/offers/IDependentOfferService.h"
#include "monetisation/offers/IOfferDisplayService.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "OfferCollectionListener";
}  // namespace

OfferCollectionListener::OfferCollectionListener(std::shared_ptr<di::SignalBus> signalBus,
                                                 std::shared_ptr<IOfferService> offerService,
                                                 std::shared_ptr<IOfferDisplayService> displayService,
                                                 std::shared_ptr<IDependentOfferService> dependentOffers,
                                                 std::vector<std::shared_ptr<IOfferConditionStrategy>> strategies,
                                                 std::shared_ptr<IDataService> dataService,
                                                 std::shared_ptr<ITimeProvider> timeProvider)
    : _signalBus(std::move(signalBus)),
      _offerService(std::move(offerService)),
      _displayService(std::move(displayService)),
      _dependentOffers(std::move(dependentOffers)),
      _dataService(std::move(dataService)),
      _timeProvider(std::move(timeProvider)),
      _strategyList(std::move(strategies)) {}

void OfferCollectionListener::Initialize() {
    // The whole map is built before any strategy is started, so a second strategy of one kind
    // throws before a callback is handed out. The map holds bare pointers; _strategyList owns the
    // objects.
    for (const auto& strategy : _strategyList) {
        const EOfferAppearanceCondition kind = strategy->OfferAppearanceCondition();
        if (!_strategies.emplace(kind, strategy.get()).second) {
            throw core::ArgumentException("[OfferCollectionListener] A condition strategy for kind " +
                                          std::to_string(static_cast<int>(kind)) + " is already bound");
        }
    }
    for (const auto& strategy : _strategyList) strategy->Initialize([this] { CheckOfferConditions(); });
    _initializedSubscription = _signalBus->Subscribe<SignalOffersInitialized>([this] { OnOffersInitialized(); });
}

// Ends the signal first, so that no new collection observers can be added while the rest is taken
// down.
void OfferCollectionListener::Dispose() {
    _initializedSubscription.Dispose();
    _collectionObservers.Dispose();
    for (auto& [key, subscription] : _timeLeftSubscriptions) subscription.Dispose();
    _timeLeftSubscriptions.clear();
}

void OfferCollectionListener::OnOffersInitialized() {
    auto& collection = _offerService->OfferCollection();
    _collectionObservers.Add(
        collection.ObserveAdd().Subscribe([this](const rx::CollectionAddEvent<Entry>& added) { OnAdded(added.Value); }));
    _collectionObservers.Add(collection.ObserveRemove().Subscribe(
        [this](const rx::CollectionRemoveEvent<Entry>& removed) { OnRemoved(removed.Value); }));
    // Offers already listed raise no add event, so they are passed to OnAdded by hand. The walk
    // uses a copy because an expired offer is refused on the way, which may change the collection.
    const std::vector<Entry> entries(collection.begin(), collection.end());
    for (const Entry& entry : entries) OnAdded(entry);
}

// All conditions must hold, and an offer without conditions is satisfied at once. The walk stops
// at the first unmet one, so an unknown kind behind it goes unnoticed until that one is met.
bool OfferCollectionListener::IsSatisfied(const OfferSettingsVo& offer) const {
    for (const AppearanceConditionVo& condition : offer.Conditions.FirstAppearanceConditions) {
        const auto found = _strategies.find(condition.Key);
        if (found == _strategies.end()) {
            throw core::KeyNotFoundException("[OfferCollectionListener] No condition strategy for kind " +
                                             std::to_string(static_cast<int>(condition.Key)));
        }
        if (!found->second->IsSatisfied(condition.Value)) return false;
    }
    return true;
}

// Turns a failure into "not satisfied", so that one unreadable offer does not stop the loops over
// the others.
bool OfferCollectionListener::IsSatisfiedLogged(const OfferSettingsVo& offer) const {
    try {
        return IsSatisfied(offer);
    } catch (const std::exception& error) {
        core::Log::Error(Tag, "Offer " + offer.Key + " is not shown: its conditions cannot be read: " + error.what());
        return false;
    }
}

void OfferCollectionListener::OnAdded(const Entry& entry) {
    if (!IsSatisfiedLogged(entry->Offer)) return;
    // Still false while the timer is checked, so if an expired offer is removed during that call,
    // OnRemoved does not ask the display to remove something it never showed.
    entry->IsActive = CheckOfferTimer(entry);
    if (entry->IsActive) _displayService->InitializeOffer(entry->Offer, entry->TimeLeftStream());
}

void OfferCollectionListener::CheckOfferConditions() {
    // Activating or refusing may change the list while it is walked.
    const auto& collection = _offerService->OfferCollection();
    const std::vector<Entry> entries(collection.begin(), collection.end());
    for (const Entry& entry : entries) {
        if (entry->IsActive || !IsSatisfiedLogged(entry->Offer)) continue;
        if (!CheckOfferTimer(entry)) continue;
        // Set before the offer is displayed, so that a check started from within that call skips
        // this entry.
        entry->IsActive = true;
        _displayService->ActivateOffer(entry->Offer, entry->TimeLeftStream());
    }
}

void OfferCollectionListener::OnRemoved(const Entry& entry) {
    // Stops the timer of an offer that left for another reason, which would otherwise refuse its
    // key later. After an expiry the callback has already erased the entry and nothing is found.
    if (auto found = _timeLeftSubscriptions.find(entry->Offer.Key); found != _timeLeftSubscriptions.end()) {
        rx::Disposable subscription = std::move(found->second);
        _timeLeftSubscriptions.erase(found);
        subscription.Dispose();
    }
    if (entry->IsActive) _displayService->RemoveOffer(entry->Offer);
    // Done for inactive offers too, since an offer holds back its dependent one just by being
    // listed.
    _dependentOffers->ShowDependentOf(entry->Offer.Key);
}

// Returns whether the offer may be active; only temporary offers have a timer. If the first check
// comes at 1000 with a Duration of 3600, 4600 is stored: a check at 4000 leaves 600, and one at
// 4600 leaves 0 and refuses the offer.
bool OfferCollectionListener::CheckOfferTimer(const Entry& entry) {
    const OfferSettingsVo& offer = entry->Offer;
    if (offer.Type != EOfferType::Temporary) return true;
    const int64_t now = _timeProvider->NetworkTimeS().Value();
    auto times = _dataService->GetObject<OfferLeftTimeVo>(StoredKeys::OfferExpirationTime, OfferLeftTimeVo{});
    const OfferTimeVo* record = times.GetOfferTime(offer.Key);
    if (!record) {
        // Written only when no record exists, so later checks keep the first expiry. The pointer
        // refers into times, which must stay alive while it is read.
        record = &times.AddOfferTime(offer.Key, now + offer.Duration);
        _dataService->SetObject(StoredKeys::OfferExpirationTime, times);
        _dataService->Save();
    }
    const int64_t expiration = record->ExpirationTime;
    const int64_t remaining = expiration - now;
    if (remaining <= 0) {
        RefuseOnExpiry(offer.Key);
        return false;
    }
    entry->TimeLeft = std::make_shared<rx::ReactiveProperty<int64_t>>(remaining);
    entry->ExpireAt = expiration;
    WatchTimeLeft(entry);
    return true;
}

// Keeps one subscription per offer key: an earlier one is ended before the new one is stored, or
// two timers could refuse the same offer.
void OfferCollectionListener::WatchTimeLeft(const Entry& entry) {
    const std::string key = entry->Offer.Key;
    if (auto old = _timeLeftSubscriptions.find(key); old != _timeLeftSubscriptions.end()) {
        rx::Disposable previous = std::move(old->second);
        _timeLeftSubscriptions.erase(old);
        previous.Dispose();
    }
    // The key is captured by value, so the callback does not depend on the entry. CheckOfferTimer
    // lets only positive times get here, so a call made during Subscribe itself returns at once,
    // before the subscription is in the map.
    rx::Disposable subscription = entry->TimeLeft->Subscribe([this, key](const int64_t& left) {
        if (left > 0) return;
        if (auto found = _timeLeftSubscriptions.find(key); found != _timeLeftSubscriptions.end()) {
            // Taken out of the map before it is disposed, so that OnRemoved, if the refusal leads
            // there, finds no timer left to end.
            rx::Disposable ending = std::move(found->second);
            _timeLeftSubscriptions.erase(found);
            ending.Dispose();
        }
        RefuseOnExpiry(key);
    });
    _timeLeftSubscriptions[key] = std::move(subscription);
}

// Also forgets the stored expiry, so the same key, if listed again, starts with a full Duration.
void OfferCollectionListener::RefuseOnExpiry(const std::string& key) {
    _offerService->RefuseOffer(key);
    if (!_dataService->Has(StoredKeys::OfferExpirationTime)) return;
    // Read only after the refusal, so that changes made to the stored times during that call are
    // not overwritten.
    auto times = _dataService->GetObject<OfferLeftTimeVo>(StoredKeys::OfferExpirationTime, OfferLeftTimeVo{});
    times.RemoveOfferTime(key);
    _dataService->SetObject(StoredKeys::OfferExpirationTime, times);
    _dataService->Save();
}

}  // namespace tindrel
