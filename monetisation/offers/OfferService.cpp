#include "monetisation/offers/OfferService.h"

#include <utility>

#include "foundation/content/offers/IInAppDatabase.h"
#include "foundation/content/offers/IOffersSettingsDatabase.h"
#include "foundation/interfaces/IPaymentService.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/profile/RemoteProfile.h"
#include "foundation/signals/SignalOffersInitialized.h"
#include "foundation/signals/SignalPaymentInitialized.h"
#include "foundation/signals/SignalPurchaseOfferSuccess.h"
#include "foundation/signals/SignalRefuseOffer.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "OfferService";
constexpr const char* OfferWindow = "OfferWindow";
constexpr float TickSeconds = 1.0f;
}  // namespace

OfferService::OfferService(std::shared_ptr<di::SignalBus> signalBus,
                           std::shared_ptr<IValtorApiManager> valtorApiManager,
                           std::shared_ptr<IPaymentService> paymentService,
                           std::shared_ptr<IInAppDatabase> inAppDatabase,
                           std::shared_ptr<IOffersSettingsDatabase> offersDatabase,
                           std::shared_ptr<RemoteProfile> remoteProfile, std::shared_ptr<ITimeProvider> timeProvider,
                           std::shared_ptr<rx::Scheduler> scheduler, std::shared_ptr<WindowState> windowState)
    : _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)),
      _paymentService(std::move(paymentService)),
      _inAppDatabase(std::move(inAppDatabase)),
      _offersDatabase(std::move(offersDatabase)),
      _remoteProfile(std::move(remoteProfile)),
      _timeProvider(std::move(timeProvider)),
      _scheduler(std::move(scheduler)),
      _windowState(std::move(windowState)) {}

void OfferService::Initialize() {
    _paymentSubscription = _signalBus->Subscribe<SignalPaymentInitialized>([this] { OnPaymentInitialized(); });
    const auto& data = _remoteProfile->Data();
    // An empty key list is a player with no offers. Without the backend's
    // profile the game still starts, offering nothing.
    if (!data) {
        core::Log::Error(Tag, "Available offers shouldnt be null");
        return;
    }
    _availableOffers = data->AvailableOffers;
}

void OfferService::Dispose() {
    _paymentSubscription.Dispose();
    _disposable.Dispose();
}

void OfferService::OnPaymentInitialized() {
    _paymentSubscription.Dispose();
    _disposable.Add(_scheduler->RealTimeInterval(TickSeconds, [this] { Tick(); }));
    _disposable.Add(
        _signalBus->Subscribe<SignalRefuseOffer>([this](const SignalRefuseOffer& signal) { OnRefuseOffer(signal); }));
    _disposable.Add(_signalBus->Subscribe<SignalPurchaseOfferSuccess>(
        [this](const SignalPurchaseOfferSuccess& signal) { OnPurchaseOfferSuccess(signal); }));
    for (const std::string& key : _availableOffers) {
        auto entry = std::make_shared<OfferReactiveCollectionItemVo>();
        entry->Offer = _offersDatabase->GetOfferByKey(key);
        _offerCollection.Add(std::move(entry));
    }
    _availableOffers.clear();
    _signalBus->Fire(SignalOffersInitialized{});
}

void OfferService::BuyProduct(const std::string& productKey) {
    if (productKey.empty()) {
        core::Log::Error(Tag, "BuyProduct: product key is empty");
        return;
    }
    _paymentService->BuyProduct(_inAppDatabase->GetProductIdByKey(productKey));
}

void OfferService::RefuseOffer(const std::string& key) {
    _pendingRefusals.push_back(key);
    _valtorApiManager->RefuseOffer(key);
}

IOfferService::Entry OfferService::GetAvailableOffer(const std::string& key) const {
    for (const Entry& entry : _offerCollection) {
        if (entry->Offer.Key == key) return entry;
    }
    return nullptr;
}

StoreProductMetadata OfferService::GetOfferMetadata(const std::string& offerKey) {
    return _paymentService->GetPrice(_inAppDatabase->GetProductIdByKey(offerKey));
}

void OfferService::Tick() {
    const int64_t now = _timeProvider->NetworkTimeS().Value();
    // A countdown reaching 0 refuses its offer, which may shorten the list.
    _ticking.assign(_offerCollection.begin(), _offerCollection.end());
    for (const Entry& entry : _ticking) {
        if (entry->TimeLeft) entry->TimeLeft->SetValue(entry->ExpireAt - now);
    }
    _ticking.clear();
}

void OfferService::OnRefuseOffer(const SignalRefuseOffer& signal) {
    if (!signal.ErrorCode.IsSuccess()) {
        core::Log::Error(Tag, "OnRefuseOffers error: " + signal.ErrorCode.ToString());
        // The failed refusal is answered: its offer stays listed, and the next
        // reply belongs to the next refusal.
        if (!_pendingRefusals.empty()) _pendingRefusals.pop_front();
        return;
    }
    if (_pendingRefusals.empty()) {
        core::Log::Warning(Tag, "_refuseOffer null of empty");
        return;
    }
    const std::string key = std::move(_pendingRefusals.front());
    _pendingRefusals.pop_front();
    if (!RemoveOffer(key)) core::Log::Warning(Tag, "GetOffer: offer with key: " + key + " not found");
}

void OfferService::OnPurchaseOfferSuccess(const SignalPurchaseOfferSuccess& signal) {
    // The rewards are credited by now: an offer that is no longer listed only logs.
    if (!RemoveOffer(signal.ProductKey)) {
        core::Log::Warning(Tag, "GetOffer: offer with key: " + signal.ProductKey + " not found");
    }
    core::Log::Info(Tag, "Current window: " + _windowState->Name);
    if (_windowState->Name == OfferWindow) {
        core::Log::Info(Tag, "Inner IF Current window: " + _windowState->Name);
        _signalBus->Fire(SignalWindowBack{});
    }
}

bool OfferService::RemoveOffer(const std::string& key) {
    for (int i = 0; i < _offerCollection.Count(); ++i) {
        if (_offerCollection[i]->Offer.Key == key) {
            _offerCollection.RemoveAt(i);
            return true;
        }
    }
    return false;
}

}  // namespace tindrel
