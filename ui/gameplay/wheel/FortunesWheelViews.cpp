/*
 * Resolves the nodes of the wheel screen and the odds pop-up by path, once, in the constructors,
 * so controllers work with ready references and never with paths. The wheel view also listens to
 * the switch animator to decide which ring is active, and registers its three animators with the
 * stage. Paths and state names here must match the screen file.
 */
#include "ui/gameplay/wheel/FortunesWheelViews.h"

#include <utility>

#include "platform/core/Throw.h"
#include "platform/ui/anim/AnimatorComponent.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

namespace {

constexpr const char* SimpleState = "Simple";
constexpr const char* GoldState = "Gold";
constexpr const char* SimpleRingPath = "Panel/SimpleRing";
constexpr const char* GoldRingPath = "Panel/GoldRing";
constexpr const char* SwitchPath = "Panel";

}  // namespace

// BindRewards runs here before the constructor body. That works because it uses only the already
// built base class and the static SectorCount; it must not read members that are declared later.
FortunesWheelView::FortunesWheelView(std::shared_ptr<ui::Node> root, std::shared_ptr<UiStage> stage)
    : ScreenView(std::move(root)),
      Close(Bind<ui::Button>("Panel/Close")),
      SpinByAds(Bind<ui::Button>("Panel/SpinByAdsContainer/SpinByAds")),
      SpinByHard(Bind<ui::Button>("Panel/SpinByHard")),
      ChancesInfoButton(Bind<ui::Button>("Panel/ChancesInfoButton")),
      SwitchSpinButton(Bind<ui::Button>("Panel/SwitchSpinButton")),
      SpinByAdsContainer(BindNode("Panel/SpinByAdsContainer")),
      Timer(BindNode("Panel/Timer")),
      SimpleRingAnimator(Bind<ui::AnimatorComponent>(SimpleRingPath).Handle()),
      GoldRingAnimator(Bind<ui::AnimatorComponent>(GoldRingPath).Handle()),
      SwitchAnimator(Bind<ui::AnimatorComponent>(SwitchPath).Handle()),
      AdsSpinCount(BindText("Panel/SpinByAdsContainer/AdsSpinCount")),
      AdsSpinMaxCount(BindText("Panel/SpinByAdsContainer/AdsSpinMaxCount")),
      SpinHardPrice(BindText("Panel/SpinByHard/SpinHardPrice")),
      TimeLeft(BindText("Panel/Timer/TimeLeft")),
      SimpleRewards(BindRewards(SimpleRingPath)),
      GoldRewards(BindRewards(GoldRingPath)) {
    // Checked after the bindings, as they do not need the stage. The stage is used only in the
    // loop below and is not kept.
    if (!stage) core::ThrowArgumentNullException("stage");
    // The switch shows one ring at a time.
    ui::Node& simple = BindNode(SimpleRingPath);
    ui::Node& gold = BindNode(GoldRingPath);
    // The lambdas refer to the nodes themselves, not to the local names, so they stay valid after
    // the constructor returns for as long as the nodes live. Until one of the two states is
    // entered, this code leaves both rings' activity as it was.
    _stateListeners.push_back(SwitchAnimator->OnStateEnter(SimpleState, [&simple, &gold] {
        simple.SetActive(true);
        gold.SetActive(false);
    }));
    _stateListeners.push_back(SwitchAnimator->OnStateEnter(GoldState, [&simple, &gold] {
        simple.SetActive(false);
        gold.SetActive(true);
    }));
    for (const char* path : {SimpleRingPath, GoldRingPath, SwitchPath}) {
        stage->Animations().Add(Bind<ui::AnimatorComponent>(path));
    }
}

// Element n belongs to node Sector n, so the order must be kept: n = 3 on the simple ring binds
// "Panel/SimpleRing/Sector3/Icon". Names and indexes run from 0 to 7, while the animator's
// "SelectedItem" counts from 1.
std::vector<RewardView> FortunesWheelView::BindRewards(const std::string& ring) {
    std::vector<RewardView> rewards;
    for (int n = 0; n < SectorCount; ++n) {
        const std::string sector = ring + "/Sector" + std::to_string(n);
        rewards.push_back({Bind<ui::Image>(sector + "/Icon"), BindText(sector + "/Text")});
    }
    return rewards;
}

void FortunesWheelView::SetButtonInteractable(bool interactable) {
    // ChancesInfoButton is left out, so it keeps its own state while the other four are locked.
    // The list holds pointers because an initializer list cannot hold references.
    for (ui::Button* button : {&SpinByAds, &SpinByHard, &Close, &SwitchSpinButton}) button->Interactable = interactable;
}

FortuneWheelChancesView::FortuneWheelChancesView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)), Close(Bind<ui::Button>("Panel/Close")) {
    // Items[n] is bound to Row n, from Row0 to Row7, so the screen file needs all eight rows.
    for (int n = 0; n < RowCount; ++n) {
        const std::string row = "Panel/Rows/Row" + std::to_string(n);
        Items.push_back({Bind<ui::Image>(row + "/Icon"), BindText(row + "/RewardNameText"), BindText(row + "/OddsText")});
    }
}

}  // namespace tindrel
