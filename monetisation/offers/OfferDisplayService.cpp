#include "monetisation/offers/OfferDisplayService.h"

#include <utility>

#include "foundation/interfaces/IInAppOffersCategoryController.h"
#include "foundation/interfaces/IOfferGameplayHudController.h"
#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/offers/OfferLeftTimeVo.h"
#include "foundation/signals/SignalShowOffer.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "foundation/utils/DeferredSignal.h"
#include "monetisation/offers/IDependentOfferService.h"

namespace tindrel {

namespace {
constexpr const char* OfferWindow = "OfferWindow";
}  // namespace

OfferDisplayService::OfferDisplayService(std::shared_ptr<IInAppOffersCategoryController> shopCategory,
                                         std::shared_ptr<IDependentOfferService> dependentOffers,
                                         std::shared_ptr<IOfferGameplayHudController> sidebar,
                                         std::shared_ptr<IPopUpQueueService> popUpQueue,
                                         std::shared_ptr<IDataService> dataService,
                                         std::shared_ptr<ITimeProvider> timeProvider)
    : _shopCategory(std::move(shopCategory)),
      _dependentOffers(std::move(dependentOffers)),
      _sidebar(std::move(sidebar)),
      _popUpQueue(std::move(popUpQueue)),
      _dataService(std::move(dataService)),
      _timeProvider(std::move(timeProvider)) {}

void OfferDisplayService::ActivateOffer(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) {
    SpawnViews(offer, timeLeft);
    if (offer.Conditions.IsShownOnConditionsAchieved) QueuePopUp(offer, std::move(timeLeft));
}

void OfferDisplayService::InitializeOffer(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) {
    SpawnViews(offer, timeLeft);
    if (!offer.Conditions.IsShownOnGameStart) return;
    auto cooldowns = _dataService->GetObject<OfferLeftTimeVo>(StoredKeys::OfferAppearanceCooldowns, OfferLeftTimeVo{});
    const int64_t now = _timeProvider->NetworkTimeS().Value();
    OfferTimeVo* record = cooldowns.GetOfferTime(offer.Key);
    if (record && record->ExpirationTime > now) return;
    if (!record) record = &cooldowns.AddOfferTime(offer.Key, now + offer.Conditions.AppearanceCooldown);
    QueuePopUp(offer, std::move(timeLeft));
    record->ExpirationTime = now + offer.Conditions.AppearanceCooldown;
    _dataService->SetObject(StoredKeys::OfferAppearanceCooldowns, cooldowns);
    _dataService->Save();
}

void OfferDisplayService::RemoveOffer(const OfferSettingsVo& offer) {
    if (offer.ShopSettings.IsShopItem) _shopCategory->RemoveOfferItem(offer.Key);
    if (offer.IsDependent) _dependentOffers->RemoveOffer(offer);
    if (offer.SidebarSettings.IsSidebarButton) _sidebar->RemoveOfferButton(offer.Key);
}

void OfferDisplayService::SpawnViews(const OfferSettingsVo& offer, const rx::Observable<int64_t>& timeLeft) {
    if (offer.ShopSettings.IsShopItem) _shopCategory->AddOfferItem(offer, timeLeft);
    if (offer.IsDependent) _dependentOffers->DisplayOffer(offer, timeLeft);
    if (offer.SidebarSettings.IsSidebarButton) _sidebar->AddOfferButton(offer, timeLeft);
}

void OfferDisplayService::QueuePopUp(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) {
    _popUpQueue->AddPopUp(OfferWindow, DeferredSignal::Of(SignalShowOffer(offer, std::move(timeLeft))));
}

}  // namespace tindrel
