/*
 * Fills the lootbox info pop-up: the box picture, the reward ranges, two lists of reward lines,
 * the held amount and the action button. Both lists build their lines with the same factory, and
 * an owner sets up each line afterwards. The countdown is written into the button's own label, so
 * it shares that text with whatever else the owner puts there.
 */
#include "ui/framework/shop/LootboxInfoViews.h"

#include <utility>

#include "foundation/utils/DateTimeHelper.h"
#include "platform/core/Format.h"
#include "platform/core/TimeSpan.h"
#include "ui/framework/helpers/UiColor.h"

namespace tindrel {

// Not a screen of its own: it borrows the parent's binder during construction and then keeps just
// references to the two images.
LootboxView::LootboxView(const ui::ViewBinder& binder, const std::string& path)
    : LeftSide(binder.Get<ui::Image>(path + "/LeftSide")), RightSide(binder.Get<ui::Image>(path + "/RightSide")) {}

void LootboxView::SetSprites(const std::string& left, const std::string& right) {
    LeftSide.Sprite = left;
    RightSide.Sprite = right;
}

LootboxRewardInfoItemView::LootboxRewardInfoItemView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)), Icon(Bind<ui::Image>("Icon")), Value(BindText("Value")) {}

void LootboxRewardInfoItemView::SetupView(const std::string& sprite, const Color& color, const std::string& text) {
    Icon.Sprite = sprite;
    Icon.TintColor = ToUiColor(color);
    Value->SetText(text);
}

// The first collection gets copies of factory and application, the second takes them by move.
// RarityRewardCollection must therefore stay declared before RewardChanceCollection, or it would
// be built from emptied pointers.
LootboxInfoView::LootboxInfoView(std::shared_ptr<ui::Node> root,
                                 std::shared_ptr<IFactory<LootboxRewardInfoItemView>> factory,
                                 std::shared_ptr<engine::IApplication> application)
    : ScreenView(std::move(root)),
      Lootbox(Binder(), "Panel/Lootbox"),
      LootboxName(BindText("Panel/LootboxName")),
      CloseButton(Bind<ui::Button>("Panel/Close")),
      BuyButton(Bind<ui::Button>("Panel/BuyButton")),
      BuyButtonText(BindText("Panel/BuyButton/Label")),
      BuyButtonImage(Bind<ui::Image>("Panel/BuyButton")),
      ValtorImage(BindNode("Panel/BuyButton/ValtorImage")),
      RarityRewardCollection(Binder().HandleAt("Panel/RarityRewards/Content"), factory, application),
      RewardChanceCollection(Binder().HandleAt("Panel/RewardChances/Content"), std::move(factory),
                             std::move(application)),
      RarityRewardCollectionContainer(BindNode("Panel/RarityRewards")),
      RewardChanceCollectionContainer(BindNode("Panel/RewardChances")),
      RarityRewardCollectionBackground(BindNode("Panel/RarityRewardsBackground")),
      RewardChanceCollectionBackground(BindNode("Panel/RewardChancesBackground")),
      ScienceAmount(BindText("Panel/Rewards/ScienceAmount")),
      CardsAmount(BindText("Panel/Rewards/CardsAmount")),
      AvailableAmount(BindNode("Panel/AvailableAmount")),
      AvailableAmountText(BindText("Panel/AvailableAmount/Text")) {}

void LootboxInfoView::SetRewardsAmount(const ScienceRewardSettingsVo& science, const CardRewardLimitsVo& cards) {
    // Limits 10 and 25 read "10 - 25"; equal limits are not merged, so 5 and 5 read "5 - 5".
    ScienceAmount->SetText(core::Format("{0} - {1}", {science.ScienceMin, science.ScienceMax}));
    CardsAmount->SetText(core::Format("{0} - {1}", {cards.LowerLimit, cards.UpperLimit}));
}

void LootboxInfoView::SetTimer(int64_t seconds) {
    // Overwrites the label, so the owner must set the open or buy text again once the countdown
    // ends.
    BuyButtonText->SetText(DateTimeHelper::FormatTimeLeft(core::TimeSpan::FromSeconds(seconds)));
}

void LootboxInfoView::SetAmount(int32_t amount) {
    const bool shown = amount > 1;
    AvailableAmount.SetActive(shown);
    // An amount of 4 shows the badge with "4"; 1, 0 or less hides it and leaves the former text in
    // place.
    if (shown) AvailableAmountText->SetText(std::to_string(amount));
}

}  // namespace tindrel
