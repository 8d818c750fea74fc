#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/IApplication.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/collections/IFactory.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// One thing an offer row of the in-app shop gives: its icon and its text.
class OfferShopRewardView final : public ScreenView {
public:
    explicit OfferShopRewardView(std::shared_ptr<ui::Node> root);

    ui::Image& Icon;
    const std::shared_ptr<LocalizedText> Value;
};

// One offer of the in-app shop: its picture, name, countdown, price with the
// price before the discount, what it gives (under Items) and its buy button.
class OfferShopItemView final : public ScreenView {
public:
    explicit OfferShopItemView(std::shared_ptr<ui::Node> root);

    void Listen(std::function<void()> action);
    // "{0}:{1}:{2}": whole hours, minutes and seconds, none zero-padded.
    void SetTimer(int64_t seconds);

    std::string Key;
    const std::shared_ptr<LocalizedText> Name;
    ui::Image& Image;
    ui::Node& TimerContainer;
    const std::shared_ptr<LocalizedText> Timer;
    const std::shared_ptr<LocalizedText> Price;
    const std::shared_ptr<LocalizedText> OldPrice;
    ui::Node& OldPriceContainer;
    const std::shared_ptr<LocalizedText> Discount;
    ui::Node& DiscountContainer;
    ui::Button& BuyButton;
    ui::Node& Items;

private:
    rx::Disposable _click;
};

using OfferShopItemFactory = ItemViewFactory<OfferShopItemView>;
using OfferShopRewardFactory = ItemViewFactory<OfferShopRewardView>;

class OfferShopItemsCollectionView final : public UiCollection<OfferShopItemView> {
public:
    using UiCollection::UiCollection;
};

}  // namespace tindrel
