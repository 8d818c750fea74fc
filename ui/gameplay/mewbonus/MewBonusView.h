/*
 * Finds the widgets of the bonus panel by node path when the view is built and exposes them as
 * public members for its controller. The paths are plain strings, so the compiler does not notice
 * when a node is renamed in the layout.
 */
#pragma once

#include <memory>

#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"
#include "ui/framework/windows/TutorialElementViews.h"

namespace tindrel {

// The bonus on offer and its two claims: the free one for a video, the paid one.
class MewBonusView final : public ScreenView {
public:
    // The base is initialised first and takes the root, which leaves the parameter empty, so the
    // lookups go through the base's Bind and BindText. Panel/AdsButton is bound twice, as a button
    // and as a SelectElementView.
    explicit MewBonusView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Close(Bind<ui::Button>("Panel/Close")),
          AdsButton(Bind<ui::Button>("Panel/AdsButton")),
          HardButton(Bind<ui::Button>("Panel/HardButton")),
          RewardImage(Bind<ui::Image>("Panel/RewardImage")),
          RewardSignature(BindText("Panel/RewardSignature")),
          RewardCount(BindText("Panel/RewardImage/RewardCount")),
          FreeRewardTextButton(BindText("Panel/AdsButton/FreeRewardTextButton")),
          PaidRewardTextButton(BindText("Panel/HardButton/PaidRewardTextButton")),
          HardPrice(BindText("Panel/HardButton/HardPrice")),
          AdsButtonElement(Bind<SelectElementView>("Panel/AdsButton")) {}

    ui::Button& Close;
    ui::Button& AdsButton;
    ui::Button& HardButton;
    ui::Image& RewardImage;
    const std::shared_ptr<LocalizedText> RewardSignature;
    const std::shared_ptr<LocalizedText> RewardCount;
    const std::shared_ptr<LocalizedText> FreeRewardTextButton;
    const std::shared_ptr<LocalizedText> PaidRewardTextButton;
    const std::shared_ptr<LocalizedText> HardPrice;
    SelectElementView& AdsButtonElement;
};

}  // namespace tindrel
