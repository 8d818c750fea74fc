#pragma once

#include <memory>
#include <optional>

#include "foundation/records/InAppItem.h"
#include "platform/di/Inject.h"
#include "ui/gameplay/popups/ANotEnoughController.h"

namespace tindrel {

class IIconsDatabase;
class IInAppDatabase;
class IPaymentService;

// Short of hard currency: offers the store pack that best covers the missing
// amount, bought through the store, and leads to the shop's Valtor packs.
class NotEnoughCashController final : public ANotEnoughController<NotEnoughCashView> {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<NotEnoughCashView, di::SignalBus, IAnalyticsWrapper, IInAppDatabase, IIconsDatabase,
                            IPaymentService>;

    NotEnoughCashController(std::shared_ptr<NotEnoughCashView> view, std::shared_ptr<di::SignalBus> signalBus,
                            std::shared_ptr<IAnalyticsWrapper> analytics, std::shared_ptr<IInAppDatabase> inApps,
                            std::shared_ptr<IIconsDatabase> icons, std::shared_ptr<IPaymentService> payment);

private:
    void InitializeOffer(rx::CompositeDisposable& disposable) override;
    void BuyOffer() override;
    void ClosestInappView(int64_t amount);

    std::shared_ptr<IInAppDatabase> _inApps;
    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<IPaymentService> _payment;
    std::optional<InAppItem> _offer;
};

}  // namespace tindrel
