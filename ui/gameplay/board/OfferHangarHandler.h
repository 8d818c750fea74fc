#pragma once

#include <cstdint>
#include <memory>

#include "foundation/offers/IDependentOfferHandler.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class HangarsView;
class IPopUpQueueService;

// Shows the board's buy-hangar button while an extra-hangar offer is on sale;
// a tap queues the offer window with that offer.
class OfferHangarHandler final : public IDependentOfferHandler {
public:
    using Deps = di::Inject<HangarsView, IPopUpQueueService>;

    OfferHangarHandler(std::shared_ptr<HangarsView> view, std::shared_ptr<IPopUpQueueService> popUpQueue);

    EDependentOfferType Type() const override { return EDependentOfferType::HangarSlot; }
    void AddOfferItem(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) override;
    void RemoveOfferItem(const OfferSettingsVo& offer) override;

private:
    std::shared_ptr<HangarsView> _view;
    std::shared_ptr<IPopUpQueueService> _popUpQueue;
    rx::Disposable _buttonSubscription;
};

}  // namespace tindrel
