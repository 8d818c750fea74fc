/*
 * Binds the views of an in-app shop offer to nodes below their root, and gives an offer row its
 * click handler and countdown text.
 */
#include "ui/framework/shop/OfferShopViews.h"

#include <utility>

#include "platform/core/Format.h"

namespace tindrel {

OfferShopRewardView::OfferShopRewardView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)), Icon(Bind<ui::Image>("Icon")), Value(BindText("Value")) {}

OfferShopItemView::OfferShopItemView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      Name(BindText("Name")),
      Image(Bind<ui::Image>("Image")),
      TimerContainer(BindNode("Timer")),
      Timer(BindText("Timer/Text")),
      Price(BindText("Buy/Price")),
      OldPrice(BindText("OldPrice/Text")),
      OldPriceContainer(BindNode("OldPrice")),
      Discount(BindText("Discount/Text")),
      DiscountContainer(BindNode("Discount")),
      BuyButton(Bind<ui::Button>("Buy")),
      Items(BindNode("Items")) {}

// The subscription is held in _click, so a later call overwrites the one stored before.
void OfferShopItemView::Listen(std::function<void()> action) { _click = SubscribeClick(BuyButton, std::move(action)); }

void OfferShopItemView::SetTimer(int64_t seconds) {
    // Hours are not wrapped into days: 90061 seconds gives "25:1:1".
    Timer->SetText(core::Format("{0}:{1}:{2}", {seconds / 3600, (seconds / 60) % 60, seconds % 60}));
}

}  // namespace tindrel
