/*
 * Declares the controller of the pop-up for missing science. The base class ANotEnoughController
 * is extended through two overrides, one that sets up the offer and one that buys it. Both can
 * share the pack held in _offer, while the databases and the purchase service come in through the
 * constructor.
 */
#pragma once

#include <memory>
#include <optional>

#include "foundation/records/ScienceExchangeVo.h"
#include "platform/di/Inject.h"
#include "ui/gameplay/popups/ANotEnoughController.h"

namespace tindrel {

// Forward declarations suffice for types held through shared_ptr; ScienceExchangeVo sits by value
// in an optional, so its full header is included.
class IIconsDatabase;
class IScienceExchangeDatabase;
class ISciencePurchaseService;

// Short of science: offers the science pack that best covers the missing
// amount, bought for hard currency, and leads to the shop's science packs.
class NotEnoughScienceController final : public ANotEnoughController<NotEnoughScienceView> {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<NotEnoughScienceView, di::SignalBus, IAnalyticsWrapper, IScienceExchangeDatabase,
                            IIconsDatabase, ISciencePurchaseService>;

    // The parameters repeat the types of Deps in the same order.
    NotEnoughScienceController(std::shared_ptr<NotEnoughScienceView> view, std::shared_ptr<di::SignalBus> signalBus,
                               std::shared_ptr<IAnalyticsWrapper> analytics,
                               std::shared_ptr<IScienceExchangeDatabase> exchanges,
                               std::shared_ptr<IIconsDatabase> icons,
                               std::shared_ptr<ISciencePurchaseService> sciencePurchase);

private:
    void InitializeOffer(rx::CompositeDisposable& disposable) override;
    void BuyOffer() override;
    void ClosestInappView(int64_t amount);

    std::shared_ptr<IScienceExchangeDatabase> _exchanges;
    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<ISciencePurchaseService> _sciencePurchase;
    // Empty as long as no pack has been chosen, so test it before reading the pack.
    std::optional<ScienceExchangeVo> _offer;
};

}  // namespace tindrel
