#pragma once

#include <cstdint>
#include <memory>

#include "monetisation/offers/IOfferDisplayService.h"
#include "platform/di/Inject.h"

namespace tindrel {

class IDataService;
class IDependentOfferService;
class IInAppOffersCategoryController;
class IOfferGameplayHudController;
class IPopUpQueueService;
class ITimeProvider;

// Spawns and removes the views of an active offer, and queues its pop-up when
// it is reached during play or, at most once per cooldown, at game start.
class OfferDisplayService final : public IOfferDisplayService {
public:
    using Interfaces = di::Types<IOfferDisplayService>;
    using Deps = di::Inject<IInAppOffersCategoryController, IDependentOfferService, IOfferGameplayHudController,
                            IPopUpQueueService, IDataService, ITimeProvider>;

    OfferDisplayService(std::shared_ptr<IInAppOffersCategoryController> shopCategory,
                        std::shared_ptr<IDependentOfferService> dependentOffers,
                        std::shared_ptr<IOfferGameplayHudController> sidebar,
                        std::shared_ptr<IPopUpQueueService> popUpQueue, std::shared_ptr<IDataService> dataService,
                        std::shared_ptr<ITimeProvider> timeProvider);

    void ActivateOffer(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) override;
    void InitializeOffer(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) override;
    void RemoveOffer(const OfferSettingsVo& offer) override;

private:
    void SpawnViews(const OfferSettingsVo& offer, const rx::Observable<int64_t>& timeLeft);
    void QueuePopUp(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft);

    std::shared_ptr<IInAppOffersCategoryController> _shopCategory;
    std::shared_ptr<IDependentOfferService> _dependentOffers;
    std::shared_ptr<IOfferGameplayHudController> _sidebar;
    std::shared_ptr<IPopUpQueueService> _popUpQueue;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<ITimeProvider> _timeProvider;
};

}  // namespace tindrel
