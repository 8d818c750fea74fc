#pragma once

#include <memory>

#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// The one pack a not-enough pop-up offers, with its buy button.
struct ClosestOfferView {
    ui::Node& Root;
    ui::Image& RewardIcon;
    const std::shared_ptr<LocalizedText> RewardCount;
    const std::shared_ptr<LocalizedText> Price;
    ui::Button& Button;
};
using InappItemView = ClosestOfferView;
using ItemScienceView = ClosestOfferView;

// A pop-up over a shortfall: the nearest pack, the way to the shop and the ways out.
class ANotEnoughView : public ScreenView {
public:
    explicit ANotEnoughView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Close(Bind<ui::Button>("Panel/Close")),
          BackgroundClose(Bind<ui::Button>("BackgroundClose")),
          GoToShopButton(Bind<ui::Button>("Panel/GoToShopButton")),
          ClosestOffer{BindNode("Panel/ClosestOffer"), Bind<ui::Image>("Panel/ClosestOffer/RewardIcon"),
                       BindText("Panel/ClosestOffer/RewardCount"), BindText("Panel/ClosestOffer/Price"),
                       Bind<ui::Button>("Panel/ClosestOffer/Button")} {}

    ui::Button& Close;
    ui::Button& BackgroundClose;
    ui::Button& GoToShopButton;
    ClosestOfferView ClosestOffer;
};

class NotEnoughCashView final : public ANotEnoughView {
public:
    using ANotEnoughView::ANotEnoughView;
};

class NotEnoughScienceView final : public ANotEnoughView {
public:
    using ANotEnoughView::ANotEnoughView;
};

}  // namespace tindrel
