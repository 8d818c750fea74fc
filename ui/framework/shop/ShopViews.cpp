/*
 * Draws the rows of the unit shop and turns a click on a row's buy button into a call carrying its
 * unit and type. ItemModel and the localization provider have to be set before SetItemStatus,
 * which reads them once and does not follow later changes. That call resets the row to a common
 * look, then adjusts it by type, and the type it stores is what a later click reports.
 */
#include "ui/framework/shop/ShopViews.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/numbers/SIUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "ShopItemView";
constexpr const char* FreeKey = "Ui.Button.Free";
}  // namespace

std::string ShopDiscountText(float discount) {
    // The default rounding mode keeps a midpoint on the even digit.
    const double hundredths = std::nearbyint(static_cast<double>(discount) * 100.0);
    // NaN and infinity have no digits to trim, so they read as no discount.
    if (!std::isfinite(hundredths)) return "-0%";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", hundredths / 100.0);
    std::string value = text;
    // Zeros are trimmed only when there is a point, so those of a whole number survive: "20.00"
    // becomes "20.", then "20".
    if (value.find('.') != std::string::npos) {
        while (!value.empty() && value.back() == '0') value.pop_back();
        if (!value.empty() && value.back() == '.') value.pop_back();
    }
    // A tiny negative such as -0.001 rounds to negative zero, which would otherwise print a second
    // minus sign.
    if (value == "-0") value = "0";
    return "-" + value + "%";
}

ShopItemView::ShopItemView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      BuyButton(Bind<ui::Button>("Buy")),
      ItemSprite(Bind<ui::Image>("Picture")),
      CurrencyImage(Bind<ui::Image>("Buy/Currency")),
      Discount(BindNode("Discount")),
      Price(BindText("Buy/Price")),
      Income(BindText("Income")),
      Name(BindText("Name")),
      Discounttext(BindText("Discount/Text")),
      EarningText(BindText("Earning")),
      selectElement(Bind<SelectElementView>("Buy")) {
    // For the row's whole life: the callback decides what a click does.
    _buy = SubscribeClick(BuyButton, [this] {
        // Both are read at click time, so a click without a listener or a model does nothing.
        if (_click && ItemModel) _click(*ItemModel, _type);
    });
}

void ShopItemView::Inititalize(std::shared_ptr<ILocalizationProvider> provider) { _provider = std::move(provider); }

void ShopItemView::Listen(Click click) { _click = std::move(click); }

void ShopItemView::Unlisten() { _click = nullptr; }

// Without a provider the key itself is shown.
std::string ShopItemView::Translate(const char* key) const { return _provider ? _provider->Find(key) : key; }

// A price the row cannot read is one it cannot charge either: the button stays shut.
void ShopItemView::ShowUnreadable(const char* what, const std::string& detail) {
    core::Log::Error(Tag, std::string("The ") + what + " price of " + (ItemModel ? ItemModel->Name : "a row") +
                              " can not be read (" + detail + "); the row shows \"-\"");
    Price->SetText(UnreadablePrice);
    BuyButton.Interactable = false;
}

// Each call starts from the defaults below, so nothing a previous type changed there, such as a
// tint or a hidden currency icon, carries over.
void ShopItemView::SetItemStatus(ShopItemType type, const Currency& price, float discount) {
    _type = type;
    ItemSprite.TintColor = ui::Color::White();
    BuyButton.Interactable = true;
    auto* button = BuyButton.GetNode().GetComponent<ui::Image>();
    if (button) button->Sprite = LockedButton;
    CurrencyImage.GetNode().SetActive(true);
    CurrencyImage.Sprite = LockedImage;
    Name->SetText(ItemModel ? ItemModel->Name : std::string());
    Discounttext->SetText(ShopDiscountText(discount));
    // The badge stays hidden unless the coin or ads branch finds a discount above zero.
    Discount.SetActive(false);

    switch (type) {
        case ShopItemType::ByCoin:
            // A discount of the whole price leaves nothing to pay: the row says so.
            Price->SetText(price.Value <= 0 ? Translate(FreeKey) : SIUtils::GetValueWithSuffix(price.Value));
            if (button) button->Sprite = SoftButton;
            CurrencyImage.Sprite = SoftImage;
            Discount.SetActive(discount > 0.0f);
            break;
        case ShopItemType::ByValtor: {
            if (button) button->Sprite = HardButton;
            CurrencyImage.Sprite = HardImage;
            if (!ItemModel) {
                ShowUnreadable("Valtor", "no unit model");
                break;
            }
            // The price shown is the one the purchase charges: the model's Hard price.
            try {
                // The price argument is not used here. A failed lookup is caught below, so it
                // shuts this row's button instead of leaving the method.
                const Currency hard = ItemModel->GetPrice(ECurrencyType::Hard);
                if (hard.Value < 0) {
                    ShowUnreadable("Valtor", "negative");
                } else {
                    Price->SetText(SIUtils::GetValueWithSuffix(hard.Value));
                }
            } catch (const std::exception& error) {
                ShowUnreadable("Valtor", error.what());
            }
            break;
        }
        case ShopItemType::ByAds:
            Price->SetText(Translate(FreeKey));
            CurrencyImage.GetNode().SetActive(false);
            if (button) button->Sprite = AdsButton;
            Discount.SetActive(discount > 0.0f);
            break;
        // Runs after the defaults, so the placeholder replaces the real name set above.
        case ShopItemType::Closed:
            ItemSprite.TintColor = ClosedTint;
            Name->SetText(ClosedName);
            Price->SetText("");
            BuyButton.Interactable = false;
            break;
        // Unlike a closed row, a locked one keeps its unit's name and untinted picture.
        case ShopItemType::Locked:
            Price->SetText("");
            BuyButton.Interactable = false;
            break;
        // Keeps the defaults: locked sprites, but an enabled button.
        case ShopItemType::FastBuy:
            break;
        // ShopItemType::None ends here too; _type and the default look have already been changed
        // when this throws.
        default:
            core::ThrowArgumentOutOfRangeException("type", "Unknown shop item type: " +
                                                               std::to_string(static_cast<int32_t>(type)));
    }
}

// Collection puts its rows under the list's content node, while Scroll is the list node above it.
ShopView::ShopView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<ShopItemView>> factory,
                   std::shared_ptr<engine::IApplication> application)
    : ScreenView(std::move(root)),
      Close(Bind<ui::Button>("Panel/Close")),
      Collection(Binder().HandleAt("Panel/List/Viewport/Content"), std::move(factory), std::move(application)),
      Scroll(Bind<ui::ScrollRect>("Panel/List")) {}

}  // namespace tindrel
