/*
 * Offers a store pack when the player runs short of hard currency. The shortage signal carries an
 * amount, the in-app table picks the pack for it, and the pack is kept in _offer and drawn on the
 * view. A later purchase uses that kept pack, so what is bought is what was last shown. The shared
 * behaviour of the pop-up lies in the base class.
 */
#include "ui/gameplay/popups/NotEnoughCashController.h"

#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/offers/IInAppDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/IPaymentService.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "platform/core/Log.h"
#include "ui/gameplay/popups/PopUpIcons.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "NotEnoughCashController";
}

NotEnoughCashController::NotEnoughCashController(std::shared_ptr<NotEnoughCashView> view,
                                                 std::shared_ptr<di::SignalBus> signalBus,
                                                 std::shared_ptr<IAnalyticsWrapper> analytics,
                                                 std::shared_ptr<IInAppDatabase> inApps,
                                                 std::shared_ptr<IIconsDatabase> icons,
                                                 std::shared_ptr<IPaymentService> payment)
    : ANotEnoughController(std::move(view), std::move(signalBus), std::move(analytics),
                           {"notenoughcashtoclose", "notenoughcashtoinapp", EShopCategory::Valtor}),
      _inApps(std::move(inApps)),
      _icons(std::move(icons)),
      _payment(std::move(payment)) {}

// The subscription goes into the caller's collection, so whoever passes it in decides when
// listening ends.
void NotEnoughCashController::InitializeOffer(rx::CompositeDisposable& disposable) {
    disposable += SubscribeTotal<SignalNotEnoughHard>(
        *_signalBus, Tag, [this](const SignalNotEnoughHard& signal) { ClosestInappView(signal._value); });
}

void NotEnoughCashController::ClosestInappView(int64_t amount) {
    // Replaces the previous offer even when nothing is found, so an old pack cannot be bought
    // after its offer is hidden.
    _offer = _inApps->GetNearestItem(amount);
    if (!_offer) {
        core::Log::Warning(Tag, "The in-app table has no pack to offer");
        ShowOffer(false);
        return;
    }
    ShowOffer(true);
    const ClosestOfferView& offer = View->ClosestOffer;
    SetIcon(offer.RewardIcon, *_icons, _offer->Icon, Tag);
    // The price is the store's own localized text; when the store gives none, the label is left
    // blank and the offer still shows.
    offer.Price->SetText(_payment->GetPrice(_offer->ProductId).LocalizedPriceString.value_or(""));
    offer.RewardCount->SetText(std::to_string(_offer->Reward));
}

void NotEnoughCashController::BuyOffer() {
    // Covers a purchase asked for before the first signal or after the table had no pack.
    if (!_offer) {
        core::Log::Warning(Tag, "No pack is offered: nothing to buy");
        return;
    }
    _payment->BuyProduct(_offer->ProductId);
}

}  // namespace tindrel
