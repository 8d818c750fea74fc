/*
 * Offers a science pack when the player runs short of science. The shortage signal starts a search
 * of the exchange table for the smallest pack above the amount; the result is copied into _offer,
 * drawn on the view and later bought by its key. When no pack is large enough, an earlier offer
 * may stay in place.
 */
#include "ui/gameplay/popups/NotEnoughScienceController.h"

#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/cards/IScienceExchangeDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/signals/SignalNotEnoughScience.h"
#include "platform/core/Log.h"
#include "progression/science/ISciencePurchaseService.h"
#include "ui/gameplay/popups/PopUpIcons.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "NotEnoughScienceController";
}

NotEnoughScienceController::NotEnoughScienceController(std::shared_ptr<NotEnoughScienceView> view,
                                                       std::shared_ptr<di::SignalBus> signalBus,
                                                       std::shared_ptr<IAnalyticsWrapper> analytics,
                                                       std::shared_ptr<IScienceExchangeDatabase> exchanges,
                                                       std::shared_ptr<IIconsDatabase> icons,
                                                       std::shared_ptr<ISciencePurchaseService> sciencePurchase)
    : ANotEnoughController(std::move(view), std::move(signalBus), std::move(analytics),
                           {"notenoughscienceclose", "notenoughsciencetoinapp", EShopCategory::Science}),
      _exchanges(std::move(exchanges)),
      _icons(std::move(icons)),
      _sciencePurchase(std::move(sciencePurchase)) {}

void NotEnoughScienceController::InitializeOffer(rx::CompositeDisposable& disposable) {
    disposable += SubscribeTotal<SignalNotEnoughScience>(
        *_signalBus, Tag, [this](const SignalNotEnoughScience& signal) { ClosestInappView(signal._value); });
}

void NotEnoughScienceController::ClosestInappView(int64_t amount) {
    const std::vector<ScienceExchangeVo>& packs = _exchanges->GetScienceExchanges();
    const ScienceExchangeVo* closest = nullptr;
    // The scan needs no sorted table. For an amount of 100 and packs of 500, 50, 100 and 300, it
    // takes 500 first, skips 50 and 100, and ends on 300.
    for (const ScienceExchangeVo& pack : packs) {
        if (pack.ScienceReward <= amount) continue;
        // The strict comparison keeps the earlier of two packs with the same reward.
        if (closest == nullptr || pack.ScienceReward < closest->ScienceReward) closest = &pack;
    }
    if (closest == nullptr) {
        core::Log::Error(Tag, "Can't find closest offer");
        // The previous offer stays; with none before (or an empty table) there is nothing to offer.
        if (packs.empty()) _offer.reset();
        // Example: after an offer of 300, a shortage of 900 that no pack exceeds shows the 300
        // pack again, with its icon and texts as last drawn.
        ShowOffer(_offer.has_value());
        return;
    }
    // Stored as a copy, so the purchase does not depend on a pointer into the table.
    _offer = *closest;
    ShowOffer(true);
    const ClosestOfferView& offer = View->ClosestOffer;
    SetIcon(offer.RewardIcon, *_icons, _offer->Icon, Tag);
    // A plain number from the table, not a localized store price as in the hard-currency pop-up.
    offer.Price->SetText(std::to_string(_offer->Price));
    offer.RewardCount->SetText(std::to_string(_offer->ScienceReward));
}

void NotEnoughScienceController::BuyOffer() {
    // Empty until the first successful search, and again once the table is found empty.
    if (!_offer) {
        core::Log::Warning(Tag, "No pack is offered: nothing to buy");
        return;
    }
    _sciencePurchase->BuyScience(_offer->Key);
}

}  // namespace tindrel
