/*
 * Fills and switches the panels of the lootbox opening: the closed box, one reward at a time, the
 * jackpot reels and the summary. The screen view builds the four panels from its own binder, then
 * ties their visibility to animator states, so playing a state is what shows or hides a panel. The
 * panel setters only write content and leave the panel's root alone, so data can be put in before
 * the state that reveals it. Score counter and reels are added as components to the scene nodes
 * and registered with the injected runners.
 */
#include "ui/framework/lootbox/LootboxOpenViews.h"

#include <array>
#include <string>
#include <utility>

#include "ecs/generated/Card/CardEntity.h"
#include "foundation/records/CardRarityStyleVo.h"
#include "foundation/records/CardStyleVo.h"
#include "foundation/records/Color.h"
#include "foundation/records/LootboxRewardStyleVo.h"
#include "foundation/records/Sprite.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/anim/AnimatorComponent.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/ViewBinder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/elements/JackpotSpinElement.h"
#include "ui/framework/elements/JackpotSpinRunner.h"
#include "ui/framework/helpers/UiColor.h"
#include "ui/framework/lootbox/LootboxOpenAnimations.h"
#include "ui/framework/screens/ScoreCounter.h"
#include "ui/framework/screens/ScoreCounterRunner.h"
#include "ui/framework/services/StringUtils.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/LocalizedText.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "LootboxJackpotView";
// The reels a 64-bit score can fill; 10^19 is the largest power of ten it holds.
constexpr size_t MostReels = 20;

// The panels take their runners by reference inside the initializer list, before the constructor
// body could test them, so the null check has to sit in the expression that dereferences the
// pointer.
template <class T>
T& Required(const std::shared_ptr<T>& service, const char* name) {
    if (!service) core::ThrowArgumentNullException(name);
    return *service;
}

// Localization keys and the card level pass through here before SetText; amounts and the
// experience text are set as they come.
std::string Pattern(const std::string& value) { return StringUtils::ToLocalizationPattern({value}); }

}  // namespace

LootboxOpenView::LootboxOpenView(const ui::ViewBinder& binder)
    : Root(binder.NodeAt("LootboxOpen")),
      _leftLootboxImage(binder.Get<ui::Image>("LootboxOpen/Left")),
      _rightLootboxImage(binder.Get<ui::Image>("LootboxOpen/Right")) {}

void LootboxOpenView::SetLootboxImages(const Sprite& left, const Sprite& right) {
    _leftLootboxImage.Sprite = left.Name;
    _rightLootboxImage.Sprite = right.Name;
}

// The score counter is added to the same node whose text it is given, and that text is also kept
// as _currencyHaveAmountText, which is used here only for its tint.
LootboxRewardView::LootboxRewardView(const ui::ViewBinder& binder, const TextBinder& texts,
                                     ScoreCounterRunner& counters)
    : Root(binder.NodeAt("Reward")),
      AmountText(texts("Reward/Amount")),
      NameText(texts("Reward/Name")),
      LevelText(texts("Reward/CardLevel/Level")),
      SkillDescriptionText(texts("Reward/SkillDescription")),
      SkillAmountText(texts("Reward/SkillInfo/SkillAmount")),
      CardAvailableText(texts("Reward/CardLevel/AvailableText")),
      RewardDescription(texts("Reward/CardInfo/Description")),
      RewardRareText(texts("Reward/RareRibbon/RareText")),
      CardAvailableSlider(binder.Get<ui::Slider>("Reward/CardLevel/Available")),
      CardInfoContainer(binder.NodeAt("Reward/CardInfo")),
      CardLevelContainer(binder.NodeAt("Reward/CardLevel")),
      SkillInfoContainer(binder.NodeAt("Reward/SkillInfo")),
      CurrencyContainer(binder.NodeAt("Reward/Currency")),
      CurrencyScoreCounter(binder.NodeAt("Reward/Currency/HaveAmount")
                               .AddComponent<ScoreCounter>(binder.Get<ui::Text>("Reward/Currency/HaveAmount"))),
      _rewardIcon(binder.Get<ui::Image>("Reward/IconBorder/IconBackground/Icon")),
      _rewardIconBorder(binder.Get<ui::Image>("Reward/IconBorder")),
      _rewardIconBackground(binder.Get<ui::Image>("Reward/IconBorder/IconBackground")),
      _skillIcon(binder.Get<ui::Image>("Reward/SkillInfo/SkillIcon")),
      _currencyHaveImage(binder.Get<ui::Image>("Reward/Currency/HaveImage")),
      _currencyHaveAmountText(binder.Get<ui::Text>("Reward/Currency/HaveAmount")),
      _rewardRareRibbon(binder.Get<ui::Image>("Reward/RareRibbon")) {
    // Has to come after the initializer list, which creates the counter component.
    counters.Add(CurrencyScoreCounter);
}

// Exactly one of the two groups is visible: the three card containers or the currency one. Name,
// amount, icon, ribbon and skill description lie outside these containers, so switching the kind
// of reward leaves their previous content in place until their own setters run.
void LootboxRewardView::SetRewardStyle(bool isCard) {
    CardInfoContainer.SetActive(isCard);
    CardLevelContainer.SetActive(isCard);
    SkillInfoContainer.SetActive(isCard);
    CurrencyContainer.SetActive(!isCard);
}

void LootboxRewardView::SetRewardData(const Sprite& icon, const std::string& rewardNameKey) {
    _rewardIcon.Sprite = icon.Name;
    NameText->SetText(Pattern(rewardNameKey));
}

void LootboxRewardView::SetRewardAmount(int64_t amount) { AmountText->SetText(std::to_string(amount)); }

void LootboxRewardView::SetCurrencyData(const LootboxRewardStyleVo& style, const mpz_class& amount) {
    _currencyHaveImage.Sprite = style.RewardHaveIcon.Name;
    CurrencyScoreCounter.SetValue(amount);
    _currencyHaveAmountText.TintColor = ToUiColor(style.RewardTextColor);
    SetRewardBackgroundColor(ToUiColor(style.RewardBorderColor), ToUiColor(style.RewardBackgroundColor));
}

void LootboxRewardView::SetScoreCounter(const mpz_class& amount) { CurrencyScoreCounter.SetScore(amount); }

// Currency rewards and card rarities both paint through this method, so each new reward overwrites
// the colors of the one before. The ribbon shares the border's color.
void LootboxRewardView::SetRewardBackgroundColor(const ui::Color& border, const ui::Color& background) {
    _rewardIconBorder.TintColor = border;
    _rewardRareRibbon.TintColor = border;
    _rewardIconBackground.TintColor = background;
}

void LootboxRewardView::SetCardData(const CardEntity& card, const Sprite& skillSprite, const std::string& skillAmount,
                                    const std::string& experienceText, float availableFraction,
                                    const CardStyleVo& style) {
    // The level component is optional: it is read only after hasLevel(), and a card without one
    // gets an empty value.
    LevelText->SetText(Pattern(card.hasLevel() ? std::to_string(card.level()->Value) : std::string()));
    _skillIcon.Sprite = skillSprite.Name;
    SkillAmountText->SetText(skillAmount);
    CardAvailableText->SetText(experienceText);
    CardAvailableSlider.SetNormalizedValue(availableFraction);
    RewardDescription->SetText(Pattern(style.DescriptionKey));
    SetInfoDescription(style.SkillStyle.DescriptionKey);
}

void LootboxRewardView::SetInfoDescription(const std::string& key) { SkillDescriptionText->SetText(Pattern(key)); }

void LootboxRewardView::SetCardStyle(const CardRarityStyleVo& style) {
    SetRewardBackgroundColor(ToUiColor(style.BorderColor), ToUiColor(style.BackgroundColor));
    RewardRareText->SetText(Pattern(style.LocalizationKey));
}

// The order of the children under the row decides which digit a reel shows: the first child
// becomes element 0, the units. The view keeps plain pointers to components that live on the reel
// nodes, so it must not outlast those nodes.
LootboxJackpotView::LootboxJackpotView(const ui::ViewBinder& binder, JackpotSpinRunner& reels)
    : Root(binder.NodeAt("Jackpot")) {
    ui::Node& row = binder.NodeAt("Jackpot/Reels");
    for (const auto& child : row.Children()) {
        ui::Node& reel = *child;
        auto* scroll = reel.GetComponent<ui::ScrollRect>();
        ui::Node* leaving = reel.Find("Content/Leaving");
        ui::Node* arriving = reel.Find("Content/Arriving");
        ui::Text* leavingText = leaving != nullptr ? leaving->GetComponent<ui::Text>() : nullptr;
        ui::Text* arrivingText = arriving != nullptr ? arriving->GetComponent<ui::Text>() : nullptr;
        // The lookups above yield null for a missing piece, and this one test covers them all, so
        // an incomplete reel stops the construction instead of failing later during a spin.
        if (scroll == nullptr || leavingText == nullptr || arrivingText == nullptr) {
            core::ThrowInvalidOperationException("[LootboxJackpotView] The reel " + reel.Name() +
                                                 " lacks its scroll area or its two digits");
        }
        auto& element = reel.AddComponent<JackpotSpinElement>(std::array<ui::Text*, 2>{leavingText, arrivingText}, *scroll);
        reels.Add(element);
        _spinElements.push_back(&element);
    }
    // Twenty is the last count SetScore can handle: its top divisor is then 10^19, while a 21st
    // reel would need 10^20 and the 64-bit product would wrap.
    if (_spinElements.empty() || _spinElements.size() > MostReels) {
        core::ThrowInvalidOperationException("[LootboxJackpotView] The counter takes 1 to 20 reels");
    }
}

// Works from the highest reel down. With three reels the divisor starts at 100, so 472 gives 4 to
// reel 2, 7 to reel 1 (472 / 10 = 47, last digit 7) and 2 to reel 0. For 1000 the quotient is 10,
// so it does not fit and each reel stops on 9. Smaller scores get leading zeros: 5 becomes 005.
void LootboxJackpotView::SetScore(uint64_t score) {
    const size_t reels = _spinElements.size();
    uint64_t divisor = 1;
    for (size_t i = 1; i < reels; ++i) divisor *= 10;
    // With 20 reels every 64-bit score fits; with fewer, the first power of ten
    // past the highest reel is the limit.
    const bool fits = reels == MostReels || score / divisor < 10;
    // Dividing the score avoids computing the limit itself, which for large reel counts comes
    // close to the end of the 64-bit range.
    if (!fits) {
        core::Log::Warning(Tag, "The jackpot " + std::to_string(score) + " is more than " + std::to_string(reels) +
                                    " reels show");
    }
    for (size_t i = reels; i-- > 0;) {
        _spinElements[i]->stopNumber = fits ? static_cast<int>((score / divisor) % 10) : 9;
        // After the units reel this turns the divisor into 0, but the loop ends before it is used
        // again.
        divisor /= 10;
    }
}

LootboxAllRewardsView::LootboxAllRewardsView(const ui::ViewBinder& binder)
    : Root(binder.NodeAt("AllRewards")),
      ItemsContainer(binder.NodeAt("AllRewards/Items")),
      StartPositionContainer(binder.NodeAt("AllRewards/StartPosition")),
      EndPositionContainer(binder.NodeAt("AllRewards/EndPosition")),
      ContinueButton(binder.Get<ui::Button>("AllRewards/Continue")) {}

// Members are built in the order the header declares them, so the animator and all panels exist
// before the body adds listeners that refer to them. The state list names every constant of
// LootboxOpenAnimations; a state added there belongs in this list too.
AnimationLootboxOpenView::AnimationLootboxOpenView(std::shared_ptr<ui::Node> root, std::shared_ptr<UiStage> stage,
                                                   std::shared_ptr<JackpotSpinRunner> reels,
                                                   std::shared_ptr<ScoreCounterRunner> counters)
    : ScreenView(std::move(root)),
      RayCastTarget(Bind<ui::Image>("RayCastTarget")),
      RayCastTargetButton(Bind<ui::Button>("RayCastTarget")),
      Animator(BindAnimator("", {LootboxOpenAnimations::Idle, LootboxOpenAnimations::LootboxDrop,
                                 LootboxOpenAnimations::LootboxOpening, LootboxOpenAnimations::RewardAppearance,
                                 LootboxOpenAnimations::RewardDisappeare, LootboxOpenAnimations::JackpotAppearance,
                                 LootboxOpenAnimations::JackpotDisappeare,
                                 LootboxOpenAnimations::AllRewardsAppearance})
                   .Handle()),
      LootboxOpenView(Binder()),
      LootboxRewardView(Binder(), [this](std::string_view path) { return BindText(path); },
                        Required(counters, "counters")),
      LootboxAllRewardsView(Binder()),
      LootboxJackpotView(Binder(), Required(reels, "reels")),
      FxContainer(BindNode("FxContainer")) {
    if (!stage) core::ThrowArgumentNullException("stage");
    using A = LootboxOpenAnimations;
    // The listener holds the panel by reference and the flag by value, which is needed because it
    // runs long after this call has returned. The returned handles are stored in the view.
    auto show = [this](std::string_view state, ui::Node& panel, bool shown, bool onEnter) {
        auto set = [&panel, shown] { panel.SetActive(shown); };
        _stateListeners.push_back(onEnter ? Animator->OnStateEnter(state, set) : Animator->OnStateExit(state, set));
    };
    // Showing hangs on entering a state and hiding on leaving one, so a panel stays up through its
    // whole closing clip: the box appears with LootboxDrop and goes only when LootboxOpening ends.
    // The summary has no closing state and stays until Hide.
    show(A::LootboxDrop, LootboxOpenView.Root, true, true);
    show(A::LootboxOpening, LootboxOpenView.Root, false, false);
    show(A::RewardAppearance, LootboxRewardView.Root, true, true);
    show(A::RewardDisappeare, LootboxRewardView.Root, false, false);
    show(A::JackpotAppearance, LootboxJackpotView.Root, true, true);
    show(A::JackpotDisappeare, LootboxJackpotView.Root, false, false);
    show(A::AllRewardsAppearance, LootboxAllRewardsView.Root, true, true);
    HidePanels();
    stage->Animations().Add(Bind<ui::AnimatorComponent>(""));
}

// A window closed in the middle of a sequence has not reached the state exit that would take its
// panel down, and the summary has no such exit, so the panels are lowered here directly.
void AnimationLootboxOpenView::Hide() {
    ScreenView::Hide();
    HidePanels();
}

// Image and button sit on the same node and are switched together, so the image does not go on
// catching taps for a button that ignores them.
void AnimationLootboxOpenView::SetTapCatcher(bool takesTaps) {
    RayCastTarget.RaycastTarget = takesTaps;
    RayCastTargetButton.Interactable = takesTaps;
}

// Touches only the four panel roots; the tap catcher, the effects container and the content of the
// panels keep their state.
void AnimationLootboxOpenView::HidePanels() {
    for (ui::Node* panel : {&LootboxOpenView.Root, &LootboxRewardView.Root, &LootboxJackpotView.Root,
                            &LootboxAllRewardsView.Root}) {
        panel->SetActive(false);
    }
}

}  // namespace tindrel
