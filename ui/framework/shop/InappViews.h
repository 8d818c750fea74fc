#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/offers/EShopCategory.h"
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
#include "ui/framework/shop/MembershipViews.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// One Valtor pack of the in-app shop: what it grants, its store price and the
// discount badge. A click reports the pack's store product id.
class InappItemView final : public ScreenView {
public:
    explicit InappItemView(std::shared_ptr<ui::Node> root);

    void Initialize(std::string productId);
    void Listen(std::function<void(const std::string&)> action);
    const std::string& ProductId() const { return _productId; }

    ui::Image& RewardIcon;
    const std::shared_ptr<LocalizedText> RewardCount;
    const std::shared_ptr<LocalizedText> Price;
    ui::Button& Button;
    ui::Node& DiscountContaiter;
    const std::shared_ptr<LocalizedText> DiscountText;

private:
    std::string _productId;
    rx::Disposable _click;
};

// One science pack: the science it grants for its Valtor price.
class ItemScienceView final : public ScreenView {
public:
    explicit ItemScienceView(std::shared_ptr<ui::Node> root);

    void Listen(std::function<void()> action);

    ui::Image& RewardIcon;
    const std::shared_ptr<LocalizedText> RewardCount;
    const std::shared_ptr<LocalizedText> Price;
    ui::Button& Button;

private:
    rx::Disposable _click;
};

// One lootbox of the in-app shop: its picture, texts and the state of its button.
class LootboxShopItemView final : public ScreenView {
public:
    explicit LootboxShopItemView(std::shared_ptr<ui::Node> root);

    void SetSprites(const std::string& left, const std::string& right);
    void SetPermanentTexts(const std::string& name, const std::string& description);
    // The in-stock line with the amount put into its localized pattern.
    void SetAvailableInStock(bool shown, const std::string& text);
    // The Valtor image when neither available nor free, the timer when free
    // and not available, the description when available or not free.
    void SetState(bool available, bool free, const std::string& buttonSprite, const std::string& buttonText);
    // The badge shows the amount above 1 only.
    void SetAmount(int32_t amount);
    void SetTimer(int64_t seconds);

    int32_t Id = 0;
    ui::Image& LeftLootbox;
    ui::Image& RightLootbox;
    ui::Button& ShowInfoButton;
    ui::Image& ButtonImage;
    const std::shared_ptr<LocalizedText> ButtonText;
    const std::shared_ptr<LocalizedText> Name;
    const std::shared_ptr<LocalizedText> Description;
    ui::Node& ValtorImage;
    ui::Node& TimerContainer;
    const std::shared_ptr<LocalizedText> Timer;
    ui::Node& AmountBadge;
    const std::shared_ptr<LocalizedText> AmountText;
    ui::Node& InStock;
    const std::shared_ptr<LocalizedText> InStockText;
};

using InappItemFactory = ItemViewFactory<InappItemView>;
using ItemScienceFactory = ItemViewFactory<ItemScienceView>;
using LootboxShopItemFactory = ItemViewFactory<LootboxShopItemView>;

class InappCollectionView final : public UiCollection<InappItemView> {
public:
    using UiCollection::UiCollection;
};

class ScienceItemCollectionView final : public UiCollection<ItemScienceView> {
public:
    using UiCollection::UiCollection;
};

class LootboxShopItemsCollectionView final : public UiCollection<LootboxShopItemView> {
public:
    using UiCollection::UiCollection;
};

// One section of the in-app shop. Its items are the children of
// CollectionTransform past the first ChildrenAlreadyHave fixed ones.
struct ShopCategoryCollectionVo {
    EShopCategory Category = EShopCategory::None;
    ui::Node* CollectionRoot = nullptr;
    ui::Node* CollectionTransform = nullptr;
    int32_t ChildrenAlreadyHave = 0;
    bool IsActive = false;
};

// The in-app shop window: the sections in a scroll area, the server-error
// text that replaces them, the close button, the jackpot panel's place and the
// stock-refresh text.
class InappView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<InappItemView>, IFactory<ItemScienceView>, IFactory<StatusView>,
                            IFactory<LootboxShopItemView>, engine::IApplication>;

    InappView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<InappItemView>> valtorFactory,
              std::shared_ptr<IFactory<ItemScienceView>> scienceFactory,
              std::shared_ptr<IFactory<StatusView>> statusFactory,
              std::shared_ptr<IFactory<LootboxShopItemView>> lootboxFactory,
              std::shared_ptr<engine::IApplication> application);

    // Fails with "[InappView] Category with type <n> not found".
    ShopCategoryCollectionVo& GetCategory(EShopCategory category);
    std::vector<ShopCategoryCollectionVo>& Categories() { return _categories; }
    // The normalized vertical scroll position that shows the section.
    float GetCategoryPosition(EShopCategory category);

    ui::Node& ServerErrorContainer;
    ui::Node& ScrollArea;
    ui::ScrollRect& Scroll;
    ui::Button& Close;
    // The jackpot panel's screen is placed under this node.
    ui::Node& JackpotPlace;
    const std::shared_ptr<LocalizedText> StockRefreshText;
    InappCollectionView ValtorItems;
    ScienceItemCollectionView ScienceItems;
    StatusCollectionView StatusCollection;
    LootboxShopItemsCollectionView LootboxItems;

private:
    std::vector<ShopCategoryCollectionVo> _categories;
};

}  // namespace tindrel
