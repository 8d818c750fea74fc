#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

class UiStage;

// One sector of a ring: the reward's icon and its amount.
struct RewardView {
    ui::Image& Image;
    std::shared_ptr<LocalizedText> Text;
};

class FortunesWheelView final : public ScreenView {
public:
    static constexpr int SectorCount = 8;

    using Deps = di::Inject<UiStage>;
    FortunesWheelView(std::shared_ptr<ui::Node> root, std::shared_ptr<UiStage> stage);

    // SpinByAds, SpinByHard, Close and SwitchSpinButton together.
    void SetButtonInteractable(bool interactable);

    ui::Button& Close;
    ui::Button& SpinByAds;
    ui::Button& SpinByHard;
    ui::Button& ChancesInfoButton;
    ui::Button& SwitchSpinButton;
    ui::Node& SpinByAdsContainer;
    ui::Node& Timer;
    // The animators of the screen file: each ring's (on its node) accepts the
    // "Rotating" and "Reset" triggers, the bool "Select" and the integer
    // "SelectedItem" (the sector, from 1); the switch's (on Panel) the bool "isGold".
    const std::shared_ptr<ui::Animator> SimpleRingAnimator;
    const std::shared_ptr<ui::Animator> GoldRingAnimator;
    const std::shared_ptr<ui::Animator> SwitchAnimator;
    const std::shared_ptr<LocalizedText> AdsSpinCount;
    const std::shared_ptr<LocalizedText> AdsSpinMaxCount;
    const std::shared_ptr<LocalizedText> SpinHardPrice;
    const std::shared_ptr<LocalizedText> TimeLeft;
    std::vector<RewardView> SimpleRewards;
    std::vector<RewardView> GoldRewards;

private:
    std::vector<RewardView> BindRewards(const std::string& ring);

    std::vector<rx::Disposable> _stateListeners;
};

// One row of the odds pop-up.
struct FortuneWheelChanceItemView {
    ui::Image& Icon;
    std::shared_ptr<LocalizedText> RewardNameText;
    std::shared_ptr<LocalizedText> OddsText;
};

class FortuneWheelChancesView final : public ScreenView {
public:
    static constexpr int RowCount = 8;

    explicit FortuneWheelChancesView(std::shared_ptr<ui::Node> root);

    ui::Button& Close;
    std::vector<FortuneWheelChanceItemView> Items;
};

}  // namespace tindrel
