#pragma once

#include <memory>
#include <string>

#include "platform/di/Inject.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/collections/IFactory.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// One reward line of an offer: its icon and what it gives.
class OfferItemView final : public ScreenView {
public:
    explicit OfferItemView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)), Icon(Bind<ui::Image>("Icon")), Value(BindText("Value")) {}

    ui::Image& Icon;
    const std::shared_ptr<LocalizedText> Value;
};

class OfferItemsCollection final : public UiCollection<OfferItemView> {
public:
    using UiCollection::UiCollection;
};

using OfferItemFactory = ItemViewFactory<OfferItemView>;

// One offer's button on the HUD's side bar, with its time left when the offer shows one.
class OfferSidebarItemView final : public ScreenView {
public:
    explicit OfferSidebarItemView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Button(Bind<ui::Button>("Button")),
          Icon(Bind<ui::Image>("Button/Icon")),
          Timer(BindNode("Button/Timer")),
          TimerText(BindText("Button/Timer/TimerText")) {}

    std::string Key;
    ui::Button& Button;
    ui::Image& Icon;
    ui::Node& Timer;
    const std::shared_ptr<LocalizedText> TimerText;
};

using OfferSidebarItemFactory = ItemViewFactory<OfferSidebarItemView>;

// One offer on sale: picture, name, price with the discount and the old
// price, the reward lines, the time left of a timed offer, and for a one-time
// offer the warning that leaving it gives it up, behind a confirmation.
class OfferView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<OfferItemView>, engine::IApplication>;

    OfferView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<OfferItemView>> factory,
              std::shared_ptr<engine::IApplication> application);

    ui::Button& CloseButton;
    ui::Node& Content;
    ui::Image& HeaderImage;
    const std::shared_ptr<LocalizedText> Name;
    ui::Node& Description;
    const std::shared_ptr<LocalizedText> DescriptionText;
    OfferItemsCollection Items;
    ui::Node& Timer;
    const std::shared_ptr<LocalizedText> TimerText;
    ui::Node& OldPriceContainer;
    const std::shared_ptr<LocalizedText> OldPrice;
    ui::Node& DiscountContainer;
    const std::shared_ptr<LocalizedText> Discount;
    const std::shared_ptr<LocalizedText> Price;
    ui::Button& BuyButton;
    ui::Node& Footer;
    const std::shared_ptr<LocalizedText> MissoutText;
    ui::Button& MissoutButton;
    ui::Node& Alert;
    ui::Button& AlertButton;
    ui::Button& MissoutCancelButton;
};

}  // namespace tindrel
