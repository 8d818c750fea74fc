/*
 * Drives one item of the lootbox summary by writing straight to the widgets under its root node.
 * The constructor looks them up once by path and keeps references, so later calls search for
 * nothing. The setters fill in amount, colours and experience bar, while Play, Stop and Despawn
 * deal with scale, activity and alpha. Items are pooled, so whatever a setter wrote stays until
 * another call overwrites it.
 */
#include "ui/framework/lootbox/CardItemLootboxView.h"

#include <limits>
#include <utility>

#include "foundation/numbers/SIUtils.h"
#include "foundation/records/Sprite.h"
#include "platform/core/Throw.h"
#include "platform/ui/anim/ParticleSystem.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/ViewBinder.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace tindrel {

namespace {

// CardContainer is the first member initialized, so this null check runs before RootGroup gets the
// dereferenced node.
ui::ViewBinder BinderOf(const std::shared_ptr<ui::Node>& node) {
    if (!node) core::ThrowArgumentNullException("node");
    return ui::ViewBinder(*node, CardItemLootboxView::ScreenName);
}

// SetAlpha fades the whole item through this group, so a root without one is refused at
// construction.
ui::CanvasGroup& RootGroup(ui::Node& node) {
    auto* group = node.GetComponent<ui::CanvasGroup>();
    if (group == nullptr) core::ThrowInvalidOperationException("[CardItemLootboxView] The item's root has no canvas group");
    return *group;
}

// The summary shows amounts of a 64-bit sum; larger ones read as the largest.
int64_t Shown(uint64_t amount) {
    // Clamping before the cast keeps the result from turning negative: an amount of 2^63 reads as
    // 2^63 - 1.
    constexpr auto largest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    return static_cast<int64_t>(amount > largest ? largest : amount);
}

}  // namespace

CardItemLootboxView::CardItemLootboxView(std::shared_ptr<ui::Node> node, std::shared_ptr<ui::ParticleSystem> smokeEffect)
    : AFxView(node),
      CardContainer(BinderOf(node).NodeAt("CardContainer")),
      CardHome(CardContainer.LocalPosition()),
      _canvasGroup(RootGroup(*node)),
      _smokeEffect(std::move(smokeEffect)),
      _amountText(BinderOf(node).Get<ui::Text>("CardContainer/Amount")),
      _backgroundImage(BinderOf(node).Get<ui::Image>("CardContainer/Border/Background")),
      _borderImage(BinderOf(node).Get<ui::Image>("CardContainer/Border")),
      _rewardImage(BinderOf(node).Get<ui::Image>("CardContainer/Border/Reward")),
      _experienceContainer(BinderOf(node).NodeAt("CardContainer/Experience")),
      _experienceText(BinderOf(node).Get<ui::Text>("CardContainer/Experience/Text")),
      _experienceArrow(BinderOf(node).NodeAt("CardContainer/Experience/Arrow")),
      _experienceShiny(BinderOf(node).NodeAt("CardContainer/Experience/Shiny")),
      _experienceScaleImage(BinderOf(node).Get<ui::Image>("CardContainer/Experience/Bar/Fill")),
      _experienceScale(BinderOf(node).Get<ui::Image>("CardContainer/Experience/Bar/Fill")) {
    if (!_smokeEffect) core::ThrowArgumentNullException("smokeEffect");
}

// Alpha drops to zero before the base class despawns the item. Neither Play nor Stop raises it
// again, so whoever shows the item next must call SetAlpha.
void CardItemLootboxView::Despawn() {
    SetAlpha(0.0f);
    AFxView::Despawn();
}

// Scales the item's own node, not CardContainer. A value given to SetPlayScale has no visible
// effect until this runs.
void CardItemLootboxView::Play() { Node().Transform().LocalScale = {_scale, _scale, _scale}; }

void CardItemLootboxView::Stop() {
    if (!Node().IsDestroyed()) Node().SetActive(false);
}

void CardItemLootboxView::SetAlpha(float alpha) { _canvasGroup.SetAlpha(alpha); }

float CardItemLootboxView::Alpha() const { return _canvasGroup.Alpha(); }

void CardItemLootboxView::PlaySmoke() {
    _smokeEffect->Simulate(0.0f, true, true);
    _smokeEffect->Play();
}

void CardItemLootboxView::SetData(uint64_t amount, const Sprite& sprite) {
    _amountText.Value = SIUtils::GetValue(Shown(amount));
    _rewardImage.Sprite = sprite.Name;
}

void CardItemLootboxView::SetStyle(const ui::Color& backgroundColor, const ui::Color& borderColor, bool isCard) {
    _backgroundImage.TintColor = backgroundColor;
    _borderImage.TintColor = borderColor;
    // Hiding the container hides the text, bar, arrow and shiny below it, so a currency needs no
    // experience calls.
    _experienceContainer.SetActive(isCard);
}

// The fill is taken as given, not worked out from the two numbers: 30, 50 and 0.6 show "30/50"
// over whatever fill 0.6 gives.
void CardItemLootboxView::SetExperience(uint64_t experience, int64_t experienceForLevelUp, float fill) {
    _experienceText.Value = std::to_string(experience);
    _experienceText.Value += '/';
    _experienceText.Value += std::to_string(experienceForLevelUp);
    _experienceScale.SetFillAmount(fill);
}

void CardItemLootboxView::SetExperienceStyle(const ui::Color& color, bool upgradable) {
    _experienceScaleImage.TintColor = color;
    _experienceArrow.SetActive(upgradable);
    _experienceShiny.SetActive(upgradable);
}

// Overwrites everything SetExperience and SetExperienceStyle set, so nothing of a former card's
// progress remains. Calling either of them afterwards replaces part of this look.
void CardItemLootboxView::SetMaxLevel(const ui::Color& color, const std::string& text) {
    _experienceText.Value = text;
    _experienceScale.SetFillAmount(1.0f);
    _experienceScaleImage.TintColor = color;
    _experienceArrow.SetActive(false);
    _experienceShiny.SetActive(false);
}

const std::string& CardItemLootboxView::AmountText() const { return _amountText.Value; }
const std::string& CardItemLootboxView::ExperienceText() const { return _experienceText.Value; }
const std::string& CardItemLootboxView::RewardSprite() const { return _rewardImage.Sprite; }
float CardItemLootboxView::ExperienceFill() const { return _experienceScale.FillAmount(); }
bool CardItemLootboxView::ExperienceShown() const { return _experienceContainer.ActiveSelf(); }
bool CardItemLootboxView::ArrowShown() const { return _experienceArrow.ActiveSelf(); }

}  // namespace tindrel
