/*
 * Builds the window of a single offer by looking up its widgets at fixed paths below the root. It
 * adds no behaviour of its own: the public members are left for the holder to fill and wire.
 */
#include "ui/framework/shop/OfferViews.h"

#include <utility>

namespace tindrel {

// The root goes to ScreenView first, because the Bind calls after it look nodes up through that
// base. Items takes over factory and application, so both parameters are moved from afterwards.
// The paths have to match the names and nesting of the scene's nodes.
OfferView::OfferView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<OfferItemView>> factory,
                     std::shared_ptr<engine::IApplication> application)
    : ScreenView(std::move(root)),
      CloseButton(Bind<ui::Button>("Panel/Close")),
      Content(BindNode("Panel/Content")),
      HeaderImage(Bind<ui::Image>("Panel/Content/HeaderImage")),
      Name(BindText("Panel/Content/Name")),
      Description(BindNode("Panel/Content/Description")),
      DescriptionText(BindText("Panel/Content/Description/DescriptionText")),
      Items(Binder().HandleAt("Panel/Content/Items"), std::move(factory), std::move(application)),
      Timer(BindNode("Panel/Content/Timer")),
      TimerText(BindText("Panel/Content/Timer/TimerText")),
      OldPriceContainer(BindNode("Panel/Content/OldPriceContainer")),
      OldPrice(BindText("Panel/Content/OldPriceContainer/OldPrice")),
      DiscountContainer(BindNode("Panel/Content/DiscountContainer")),
      Discount(BindText("Panel/Content/DiscountContainer/Discount")),
      Price(BindText("Panel/Content/Price")),
      BuyButton(Bind<ui::Button>("Panel/Content/BuyButton")),
      Footer(BindNode("Panel/Content/Footer")),
      MissoutText(BindText("Panel/Content/Footer/MissoutText")),
      MissoutButton(Bind<ui::Button>("Panel/Content/Footer/MissoutButton")),
      Alert(BindNode("Panel/Alert")),
      AlertButton(Bind<ui::Button>("Panel/Alert/AlertButton")),
      MissoutCancelButton(Bind<ui::Button>("Panel/Alert/MissoutCancelButton")) {}

}  // namespace tindrel
