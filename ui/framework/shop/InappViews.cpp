/*
 * Binds the nodes of the in-app shop window and its item cards to members, and gives an owner
 * small setters to fill them. The constructors look widgets up by path under their root, so the
 * paths here must match the scene. Display setters write straight to the widgets and keep no copy
 * of the values. The window builds its section list from one table, and the scroll lookup searches
 * that list to turn a section into a scroll position. Clicks on Valtor and science cards leave
 * through the callback given to Listen.
 */
#include "ui/framework/shop/InappViews.h"

#include <cmath>
#include <utility>

#include "foundation/utils/DateTimeHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Throw.h"
#include "platform/core/TimeSpan.h"
#include "platform/ui/widgets/Text.h"

namespace tindrel {

namespace {

// The sections of the screen: node name under the scroll content, the fixed
// children before the items, and whether the section may show from the start.
// Science and lootboxes wait for the content that brings them.
struct SectionRow {
    EShopCategory Category;
    const char* Node;
    // Items start at this child index: with 2, children 0 and 1 are fixed and the first item is
    // child 2.
    int32_t ChildrenAlreadyHave;
    bool IsActive;
};

// The row order becomes the order of _categories. A category without a row here makes GetCategory
// throw.
constexpr SectionRow Sections[] = {
    {EShopCategory::Valtor, "Valtor", 1, true},
    {EShopCategory::Membership, "Membership", 1, true},
    {EShopCategory::SpecialOffers, "SpecialOffers", 1, true},
    {EShopCategory::WinterOffers, "WinterOffers", 1, true},
    {EShopCategory::BeginnerOffers, "BeginnerOffers", 1, true},
    {EShopCategory::SummerOffers, "SummerOffers", 1, true},
    {EShopCategory::SpringOffers, "SpringOffers", 1, true},
    {EShopCategory::AutumnOffers, "AutumnOffers", 1, true},
    {EShopCategory::LootBoxes, "LootBoxes", 2, false},
    {EShopCategory::Science, "Science", 1, false},
};

constexpr const char* Content = "Panel/Scroll/Viewport/Content/";

// Content already ends in a slash, so node must not start with one. It may reach deeper than a
// section, as "LootBoxes/StockRefresh" does.
std::string SectionPath(const char* node) { return std::string(Content) + node; }

}  // namespace

InappItemView::InappItemView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      RewardIcon(Bind<ui::Image>("RewardIcon")),
      RewardCount(BindText("RewardCount")),
      Price(BindText("Button/Price")),
      Button(Bind<ui::Button>("Button")),
      DiscountContaiter(BindNode("Discount")),
      DiscountText(BindText("Discount/DiscountText")) {}

void InappItemView::Initialize(std::string productId) { _productId = std::move(productId); }

void InappItemView::Listen(std::function<void(const std::string&)> action) {
    // The handler reads _productId at the click, not now, so Initialize may run before or after
    // Listen. It captures this, so the subscription must not outlive the view. An empty action
    // makes the click do nothing.
    _click = SubscribeClick(Button, [this, action = std::move(action)] {
        if (action) action(_productId);
    });
}

ItemScienceView::ItemScienceView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      RewardIcon(Bind<ui::Image>("RewardIcon")),
      RewardCount(BindText("RewardCount")),
      Price(BindText("Button/Price")),
      Button(Bind<ui::Button>("Button")) {}

// The view holds no id of its pack, so the caller has to bind that into the action.
void ItemScienceView::Listen(std::function<void()> action) { _click = SubscribeClick(Button, std::move(action)); }

LootboxShopItemView::LootboxShopItemView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      LeftLootbox(Bind<ui::Image>("Lootbox/Left")),
      RightLootbox(Bind<ui::Image>("Lootbox/Right")),
      ShowInfoButton(Bind<ui::Button>("Button")),
      ButtonImage(Bind<ui::Image>("Button")),
      ButtonText(BindText("Button/Label")),
      Name(BindText("Name")),
      Description(BindText("Description")),
      ValtorImage(BindNode("Button/Valtor")),
      TimerContainer(BindNode("Timer")),
      Timer(BindText("Timer")),
      AmountBadge(BindNode("Amount")),
      AmountText(BindText("Amount/Text")),
      InStock(BindNode("InStock")),
      InStockText(BindText("InStock")) {}

void LootboxShopItemView::SetSprites(const std::string& left, const std::string& right) {
    LeftLootbox.Sprite = left;
    RightLootbox.Sprite = right;
}

void LootboxShopItemView::SetPermanentTexts(const std::string& name, const std::string& description) {
    Name->SetText(name);
    Description->SetText(description);
}

void LootboxShopItemView::SetAvailableInStock(bool shown, const std::string& text) {
    InStock.SetActive(shown);
    InStockText->SetText(text);
}

void LootboxShopItemView::SetState(bool available, bool free, const std::string& buttonSprite,
                                   const std::string& buttonText) {
    ButtonImage.Sprite = buttonSprite;
    ButtonText->SetText(buttonText);
    // With available true, both the Valtor image and the timer are hidden whatever free is. With
    // both flags false the Valtor image shows; with free alone the timer does.
    ValtorImage.SetActive(!available && !free);
    TimerContainer.SetActive(free && !available);
    // The description gives way to the timer: it is hidden in the one case where the timer shows.
    if (ui::Text* text = Description->Widget()) text->GetNode().SetActive(available || !free);
}

void LootboxShopItemView::SetAmount(int32_t amount) {
    AmountBadge.SetActive(amount > 1);
    // At 1 or below the old text stays in the hidden badge: after 3 and then 1 it still holds "3",
    // so the text is written again whenever the badge shows.
    if (amount > 1) AmountText->SetText(std::to_string(amount));
}

void LootboxShopItemView::SetTimer(int64_t seconds) {
    Timer->SetText(DateTimeHelper::FormatTimeLeft(core::TimeSpan::FromSeconds(seconds)));
}

InappView::InappView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<InappItemView>> valtorFactory,
                     std::shared_ptr<IFactory<ItemScienceView>> scienceFactory,
                     std::shared_ptr<IFactory<StatusView>> statusFactory,
                     std::shared_ptr<IFactory<OfferShopItemView>> offerFactory,
                     std::shared_ptr<IFactory<LootboxShopItemView>> lootboxFactory,
                     std::shared_ptr<engine::IApplication> application)
    : ScreenView(std::move(root)),
      ServerErrorContainer(BindNode("Panel/ServerError")),
      ScrollArea(BindNode("Panel/Scroll")),
      Scroll(Bind<ui::ScrollRect>("Panel/Scroll")),
      Close(Bind<ui::Button>("Panel/Close")),
      JackpotPlace(BindNode("Panel/Jackpot")),
      StockRefreshText(BindText(SectionPath("LootBoxes/StockRefresh"))),
      ValtorItems(Binder().HandleAt(SectionPath("Valtor")), std::move(valtorFactory), application),
      ScienceItems(Binder().HandleAt(SectionPath("Science")), std::move(scienceFactory), application),
      StatusCollection(Binder().HandleAt(SectionPath("Membership")), std::move(statusFactory), application),
      OfferItems(Binder().HandleAt(SectionPath("SpecialOffers")), std::move(offerFactory), application),
      LootboxItems(Binder().HandleAt(SectionPath("LootBoxes")), std::move(lootboxFactory), application) {
    for (const SectionRow& row : Sections) {
        ui::Node& node = BindNode(SectionPath(row.Node));
        // Root and transform are the same node here. The pointers do not own it, so entries are
        // valid only while the scene node lives.
        _categories.push_back({row.Category, &node, &node, row.ChildrenAlreadyHave, row.IsActive});
    }
}

// Searches in table order and returns a reference into _categories, so adding or removing entries
// through Categories() can leave it dangling. The throw must not return, as no value follows it.
ShopCategoryCollectionVo& InappView::GetCategory(EShopCategory category) {
    for (ShopCategoryCollectionVo& section : _categories) {
        if (section.Category == category) return section;
    }
    core::ThrowException(core::Format("[{0}] Category with type {1} not found",
                                      {"InappView", static_cast<int32_t>(category)}));
}

float InappView::GetCategoryPosition(EShopCategory category) {
    ShopCategoryCollectionVo& section = GetCategory(category);
    // Scroll holds its content weakly; the lock keeps the node alive while it is measured. Without
    // content the answer is 1, the top.
    const std::shared_ptr<ui::Node> contentNode = Scroll.Content.lock();
    if (!contentNode) return 1.0f;
    const float content = contentNode->Size().y;
    const float viewport = Scroll.ViewportNode().Size().y;
    if (content < viewport) return 1.0f;
    // The absolute value drops the sign of the offset, and the 50 units leave a margin above the
    // section.
    const float a = std::fabs(section.CollectionRoot->Transform().AnchoredPosition.y) - 50.0f;
    // A section this close to the end cannot reach the top of the viewport, so the scroll stops at
    // the bottom, 0.
    if (content <= viewport + a) return 0.0f;
    // With content 3000, viewport 1000 and a section at y -1050, a is 1000 and the result is 1 -
    // 1000 / 2000 = 0.5.
    return 1.0f - a / (content - viewport);
}

}  // namespace tindrel
