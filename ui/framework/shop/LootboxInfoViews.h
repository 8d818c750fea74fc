#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/records/CardRewardLimitsVo.h"
#include "foundation/records/Color.h"
#include "foundation/records/ScienceRewardSettingsVo.h"
#include "platform/di/Inject.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/ViewBinder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// A lootbox's picture: its two halves, under the node at the binder's path.
class LootboxView final {
public:
    LootboxView(const ui::ViewBinder& binder, const std::string& path);

    void SetSprites(const std::string& left, const std::string& right);

    ui::Image& LeftSide;
    ui::Image& RightSide;
};

// One line of a lootbox's rewards: a tinted icon and its text.
class LootboxRewardInfoItemView final : public ScreenView {
public:
    explicit LootboxRewardInfoItemView(std::shared_ptr<ui::Node> root);

    void SetupView(const std::string& sprite, const Color& color, const std::string& text);

    ui::Image& Icon;
    const std::shared_ptr<LocalizedText> Value;
};

class LootboxRewardInfoItemsCollecitonView final : public UiCollection<LootboxRewardInfoItemView> {
public:
    using UiCollection::UiCollection;
};

using LootboxRewardInfoItemFactory = ItemViewFactory<LootboxRewardInfoItemView>;

// The lootbox info pop-up: the box, what it gives, how many are held, and its
// one action button (open, buy, or the free box's countdown).
class LootboxInfoView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<LootboxRewardInfoItemView>, engine::IApplication>;

    LootboxInfoView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<LootboxRewardInfoItemView>> factory,
                    std::shared_ptr<engine::IApplication> application);

    // Science and cards as "min - max".
    void SetRewardsAmount(const ScienceRewardSettingsVo& science, const CardRewardLimitsVo& cards);
    // The button reads the time left.
    void SetTimer(int64_t seconds);
    // The held-amount badge shows the number only when more than one is held.
    void SetAmount(int32_t amount);

    LootboxView Lootbox;
    const std::shared_ptr<LocalizedText> LootboxName;
    ui::Button& CloseButton;
    ui::Button& BuyButton;
    const std::shared_ptr<LocalizedText> BuyButtonText;
    ui::Image& BuyButtonImage;
    ui::Node& ValtorImage;
    LootboxRewardInfoItemsCollecitonView RarityRewardCollection;
    LootboxRewardInfoItemsCollecitonView RewardChanceCollection;
    ui::Node& RarityRewardCollectionContainer;
    ui::Node& RewardChanceCollectionContainer;
    ui::Node& RarityRewardCollectionBackground;
    ui::Node& RewardChanceCollectionBackground;
    const std::shared_ptr<LocalizedText> ScienceAmount;
    const std::shared_ptr<LocalizedText> CardsAmount;
    ui::Node& AvailableAmount;
    const std::shared_ptr<LocalizedText> AvailableAmountText;
};

}  // namespace tindrel
