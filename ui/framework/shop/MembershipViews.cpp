/*
 * Binds and fills the membership screens: status cards, the list that holds them, the sign-in
 * suggestion, the details pop-up with its reward rows, and the purchase confirmation. A status
 * card is filled in steps: Initialize gives it identity and look, SetStatusState sets its button
 * and fading, and further setters write the texts. Those steps do not call one another, so the
 * owner has to run the ones a card needs. Formatted texts take their pattern from the caller.
 */
#include "ui/framework/shop/MembershipViews.h"

#include <utility>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Format.h"
#include "platform/core/Throw.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/helpers/UiColor.h"

namespace tindrel {

// Several members share a node: the button and its image, and the name and its outline. BestPrice
// lies under the BestValue node, so it is part of what Initialize shows or hides.
StatusView::StatusView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      Button(Bind<ui::Button>("Button")),
      ButtonImage(Bind<ui::Image>("Button")),
      ButtonText(BindText("Button/Label")),
      Name(BindText("Name")),
      BestValue(BindNode("BestValue")),
      TotalAmount(BindText("TotalAmount")),
      DailyEarningText(BindText("DailyEarning")),
      ImmediatelyBonusText(BindText("ImmediatelyBonus")),
      BestPrice(BindText("BestValue/Text")),
      AmountText(BindText("Amount")),
      SoldOutText(BindText("SoldOut")),
      RibbonColor(Bind<ui::Image>("Ribbon")),
      RibbonCenterColor(Bind<ui::Image>("Ribbon/Center")),
      DailyRewardImage(Bind<ui::Image>("DailyRewardImage")),
      ImmediateRewardImage(Bind<ui::Image>("ImmediateRewardImage")),
      OfferImage(Bind<ui::Image>("OfferImage")),
      StatusIcon(Bind<ui::Image>("StatusIcon")),
      NameOutline(Bind<ui::Outline>("Name")),
      Group(Bind<ui::CanvasGroup>("")) {}

// Sets the id alone; product id, look and texts stay as they were.
void StatusView::Initialize(int32_t statusId) { _statusId = statusId; }

// Colours and sprites come from look, while the id, name and best-value flag come from status.
// Button state, amounts and bonus texts are not touched, so a card used again needs those setters
// too.
void StatusView::Initialize(const StatusMembershipVo& status, const StatusMembershipViewModel& look,
                            std::string productId) {
    _statusId = status.Id;
    _productId = std::move(productId);
    RibbonColor.TintColor = ToUiColor(look.RibbonColor);
    RibbonCenterColor.TintColor = ToUiColor(look.RibbonColor);
    NameOutline.EffectColor = ToUiColor(look.NameOutline);
    DailyRewardImage.Sprite = look.DailyRewardImage.Name;
    ImmediateRewardImage.Sprite = look.ImmediateRewardImage.Name;
    OfferImage.Sprite = look.OfferImage.Name;
    StatusIcon.Sprite = look.StatusIcon.Name;
    BestValue.SetActive(status.BestValue);
    Name->SetText(status.Name);
}

// Every accepted state sets the button's visibility, its Interactable flag and the group's alpha,
// so states can follow one another in any order without leftovers from the one before.
void StatusView::SetStatusState(EShopStatusState state) {
    // Hidden first for every state and shown again just for SoldOut; this clears the label when a
    // card goes from SoldOut to Available. The widget may be null, hence the check.
    if (ui::Text* soldOut = SoldOutText->Widget()) soldOut->GetNode().SetActive(false);
    ui::Node& button = Button.GetNode();
    switch (state) {
        case EShopStatusState::Available:
            button.SetActive(true);
            Button.Interactable = true;
            ButtonImage.Sprite = AvailableSprite;
            Group.SetAlpha(1.0f);
            break;
        // Both states hide the button and fade the card; the sold-out label is the one difference.
        // The button sprite is left alone, and the two states that show the button set it again.
        case EShopStatusState::NotAvailable:
        case EShopStatusState::SoldOut:
            button.SetActive(false);
            Button.Interactable = false;
            Group.SetAlpha(FadedAlpha);
            if (state == EShopStatusState::SoldOut) {
                if (ui::Text* soldOut = SoldOutText->Widget()) soldOut->GetNode().SetActive(true);
            }
            break;
        // The button stays visible at full alpha to carry its label, but it is not interactable.
        case EShopStatusState::AlreadyHave:
            button.SetActive(true);
            Button.Interactable = false;
            ButtonImage.Sprite = AlreadyHaveSprite;
            Group.SetAlpha(1.0f);
            break;
        default:
            // An unknown value throws before _state is written, so the former state stays
            // recorded.
            core::ThrowArgumentOutOfRangeException("state");
    }
    _state = state;
}

void StatusView::SetButtonText(const std::string& text) { ButtonText->SetText(text); }
void StatusView::SetBestPrice(const std::string& text) { BestPrice->SetText(text); }
void StatusView::SetAmount(const std::string& text) { AmountText->SetText(text); }
void StatusView::SetSoldOutText(const std::string& text) { SoldOutText->SetText(text); }

void StatusView::SetImmediatelyBonus(const std::string& format, int32_t count) {
    // The caller's pattern holds the place for the number: "+{0}" with 50 gives "+50".
    ImmediatelyBonusText->SetText(core::Format(format, {count}));
}

// Unlike the bonus count, the amount arrives as text, so digit grouping or shortening is up to the
// caller.
void StatusView::SetTotalAmount(const std::string& format, const std::string& amount) {
    TotalAmount->SetText(core::Format(format, {amount}));
}

void StatusView::Listen(std::function<void()> action) { _click = SubscribeClick(Button, std::move(action)); }

// The collection sits on the content node inside the scroll area bound as Scroll, so cards added
// to it are what scrolls.
StatusMembershipView::StatusMembershipView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<StatusView>> factory,
                                           std::shared_ptr<engine::IApplication> application)
    : ScreenView(std::move(root)),
      Close(Bind<ui::Button>("Panel/Close")),
      StatusCollection(Binder().HandleAt("Panel/Statuses/Viewport/Content"), std::move(factory), std::move(application)),
      Scroll(Bind<ui::ScrollRect>("Panel/Statuses")) {}

LoginSuggestView::LoginSuggestView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      Close(Bind<ui::Button>("Panel/Close")),
      Buy(Bind<ui::Button>("Panel/Buy")),
      RegisterWebsite(Bind<ui::Button>("Panel/RegisterWebsite")),
      Login(Bind<ui::Button>("Panel/Login")),
      Header(BindText("Panel/Heading")),
      Content(BindText("Panel/Content")) {}

void LoginSuggestView::SetOfferView(IDataService& dataService, ILocalizationProvider& localization) {
    // What counts is that the key is stored; its value is not read. The check happens at the call,
    // so an open window must call this again after the sign-in state changes.
    const bool signedIn = dataService.Has(StoredKeys::Siteauthorize);
    Header->SetText(localization.Find(signedIn ? "Ui.OfferMembership.Header" : "Ui.OfferRegister.Header"));
    Content->SetText(localization.Find(signedIn ? "Ui.OfferMembership.Content" : "Ui.OfferRegister.Content"));
    // Buy and the pair of register and login buttons exclude each other: a signed-in player sees
    // Buy, others see the pair.
    Buy.GetNode().SetActive(signedIn);
    RegisterWebsite.GetNode().SetActive(!signedIn);
    Login.GetNode().SetActive(!signedIn);
}

MembershipDetailsItemView::MembershipDetailsItemView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      RewardImage(Bind<ui::Image>("RewardImage")),
      Description(BindText("Description")),
      Amount(BindText("Amount")),
      BackgroundLines(BindNode("Lines")) {}

void MembershipDetailsItemView::SetRewardData(const std::string& sprite, const std::string& text) {
    RewardImage.Sprite = sprite;
    Description->SetText(text);
}

// An amount of 5 reads "x 5". Visibility is separate, so 0 still gives "x 0" unless
// SetAmountVisible hides it.
void MembershipDetailsItemView::SetAmount(int32_t amount) { Amount->SetText(core::Format("x {0}", {amount})); }

void MembershipDetailsItemView::SetAmountVisible(bool visible) {
    if (ui::Text* text = Amount->Widget()) text->GetNode().SetActive(visible);
}

void MembershipDetailsItemView::SetHeight(int32_t height) {
    // Changes the height of the row's root alone; the icon is sized by SetHeightImage.
    Root().Transform().SizeDelta.y = static_cast<float>(height);
}

// Makes the icon a square of the given side and then moves the description to fit. It reads the
// icon's x position, so that must be final before the call.
void MembershipDetailsItemView::SetHeightImage(int32_t height) {
    ui::Node& image = RewardImage.GetNode();
    image.Transform().SizeDelta = {static_cast<float>(height), static_cast<float>(height)};
    // The description starts past the icon, whatever its size.
    if (ui::Text* text = Description->Widget()) {
        ui::Node& description = text->GetNode();
        // With the icon at x 20 and height 64, left is 20 + 64 + 16 = 100, which leaves a gap of
        // 16 after the icon.
        const float left = image.Transform().AnchoredPosition.x + static_cast<float>(height) + 16.0f;
        description.Transform().AnchoredPosition.x = left;
        // For left 100 this gives -210. The negative size relies on horizontally stretched
        // anchors, where it is taken off the parent's width: left on one side and 110 on the
        // other.
        description.Transform().SizeDelta.x = -left - 110.0f;
    }
}

// Changes no colour: it shows or hides the node with the lines, for instance to mark alternate
// rows.
void MembershipDetailsItemView::SetBackgroundColor(bool lines) { BackgroundLines.SetActive(lines); }

void MembershipDetailsItemView::SetActive(bool active) { Root().SetActive(active); }

// The total and the hint are each bound twice, as text and as node, so hiding the container hides
// the text itself.
MembershipDetailsView::MembershipDetailsView(std::shared_ptr<ui::Node> root,
                                             std::shared_ptr<IFactory<MembershipDetailsItemView>> factory,
                                             std::shared_ptr<engine::IApplication> application)
    : ScreenView(std::move(root)),
      Close(Bind<ui::Button>("Panel/Close")),
      Button(Bind<ui::Button>("Panel/Button")),
      HeaderText(BindText("Panel/HeaderText")),
      ButtonText(BindText("Panel/Button/ButtonText")),
      TotalAmount(BindText("Panel/TotalAmount")),
      HintMessage(BindText("Panel/HintMessage")),
      Background(Bind<ui::Image>("Panel/Background")),
      OfferImage(Bind<ui::Image>("Panel/OfferImage")),
      HeaderCenter(Bind<ui::Image>("Panel/HeaderCenter")),
      HeaderSide(Bind<ui::Image>("Panel/HeaderSide")),
      TotalContainer(BindNode("Panel/TotalAmount")),
      HintContainer(BindNode("Panel/HintMessage")),
      CollectionView(Binder().HandleAt("Panel/Rewards/Viewport/Content"), std::move(factory), std::move(application)) {}

// The view adds no click handling; the owner subscribes to Confirm.
SuccessfulPurchaseView::SuccessfulPurchaseView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)), Confirm(Bind<ui::Button>("Panel/Confirm")) {}

}  // namespace tindrel
