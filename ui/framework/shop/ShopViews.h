#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/content/economy/ShopItemType.h"
#include "foundation/currency/Currency.h"
#include "foundation/items/ItemVo.h"
#include "platform/di/Inject.h"
#include "platform/engine/IApplication.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "ui/framework/collections/IFactory.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"
#include "ui/framework/windows/TutorialElementViews.h"

namespace tindrel {

class ILocalizationProvider;

// One row of the unit shop: the unit's picture, name and income, and the buy
// button whose look says how the row is bought. The row decides its own look
// from its type; the click reports the row's unit and its type.
class ShopItemView final : public ScreenView {
public:
    using Click = std::function<void(const ItemVo&, ShopItemType)>;

    // The buy button's sprites and the currency icon's, by type.
    static constexpr const char* SoftButton = "ui/button_green";
    static constexpr const char* HardButton = "ui/button_link";
    static constexpr const char* AdsButton = "ui/button_green";
    static constexpr const char* LockedButton = "ui/button_red";
    static constexpr const char* SoftImage = "icons/coin";
    static constexpr const char* HardImage = "icons/gem";
    static constexpr const char* AdsImage = "icons/star";
    static constexpr const char* LockedImage = "ui/toggle_box";
    // A closed slot shows the unit as a dark silhouette.
    static constexpr ui::Color ClosedTint{0.12f, 0.12f, 0.16f, 1.0f};
    static constexpr const char* ClosedName = "???????";
    // What a price that cannot be read shows.
    static constexpr const char* UnreadablePrice = "-";

    explicit ShopItemView(std::shared_ptr<ui::Node> root);

    void Inititalize(std::shared_ptr<ILocalizationProvider> provider);
    void Listen(Click click);
    void Unlisten();
    // The row's look for the type. price is the coin price (ByCoin, ByAds
    // badge); a ByValtor row shows its model's Hard price, the one charged.
    // A type outside the list fails with an out-of-range error for "type".
    void SetItemStatus(ShopItemType type, const Currency& price, float discount);

    ShopItemType Type() const { return _type; }

    std::shared_ptr<const ItemVo> ItemModel;
    ui::Button& BuyButton;
    ui::Image& ItemSprite;
    ui::Image& CurrencyImage;
    ui::Node& Discount;
    const std::shared_ptr<LocalizedText> Price;
    const std::shared_ptr<LocalizedText> Income;
    const std::shared_ptr<LocalizedText> Name;
    const std::shared_ptr<LocalizedText> Discounttext;
    const std::shared_ptr<LocalizedText> EarningText;
    SelectElementView& selectElement;

private:
    std::string Translate(const char* key) const;
    void ShowUnreadable(const char* what, const std::string& detail);

    ShopItemType _type = ShopItemType::None;
    std::shared_ptr<ILocalizationProvider> _provider;
    Click _click;
    rx::Disposable _buy;
};

using ShopItemFactory = ItemViewFactory<ShopItemView>;

class ShopCollectionView final : public UiCollection<ShopItemView> {
public:
    using UiCollection::UiCollection;
};

// The unit shop window: its list of rows and the close button.
class ShopView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<ShopItemView>, engine::IApplication>;

    ShopView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<ShopItemView>> factory,
             std::shared_ptr<engine::IApplication> application);

    ui::Button& Close;
    ShopCollectionView Collection;
    ui::ScrollRect& Scroll;
};

// The discount text of a row: "-{0}%" with the percent kept to two decimals,
// a midpoint going to the even digit.
std::string ShopDiscountText(float discount);

}  // namespace tindrel
