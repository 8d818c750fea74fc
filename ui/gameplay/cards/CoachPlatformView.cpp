/*
 * Wraps the platform's nodes and mirrors the activity of the linked coach card on them. Listen
 * registers the view with the card and paints the current activity, the callbacks then react to
 * changes, and Unlisten reverses the registration and paints the empty look. ShowActivity is the
 * one place for tint, animator and particles, while the button and the timer are switched in the
 * callbacks and by the controller. Shared handles keep the node objects alive, so IsGone can still
 * ask them after the scene has destroyed them.
 */
#include "ui/gameplay/cards/CoachPlatformView.h"

#include <string_view>
#include <utility>

#include "foundation/utils/DateTimeHelper.h"
#include "platform/core/TimeSpan.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/anim/AnimatorComponent.h"
#include "platform/ui/physics/Collider2D.h"
#include "platform/ui/screens/ViewBinder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/scene/LayerMasks.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/gameplay/track/SceneComponents.h"

namespace tindrel {

namespace {

// A world-space button: a collider on the world-space layer that the world
// taps are cast on, and the behaviour they press.
ButtonBehaviour& WorldButton(ui::Node& node) {
    node.AddComponent<ui::physics::Collider2D>().Layer = LayerMasks::WorldSpaceUiLayer;
    return node.AddComponent<ButtonBehaviour>();
}

ui::Node& At(ui::Node& root, std::string_view path) { return ui::ViewBinder(root, "CoachPlatform").NodeAt(path); }

template <class T>
T& Get(ui::Node& root, std::string_view path) {
    return ui::ViewBinder(root, "CoachPlatform").Get<T>(path);
}

// Combines the middle of the world rectangle with the node's own depth. A node that spans x 2 to 8
// and y 4 to 6 at z 3 gives (5, 5, 3), wherever its pivot lies.
ui::Vector3 Centre(const ui::Node& node) {
    const ui::Rect rect = node.WorldRect();
    const ui::Vector2 centre = rect.Center();
    return {centre.x, centre.y, node.WorldPosition().z};
}

}  // namespace

// Members are initialised in the order of their declaration, so the references read from root
// before _root takes it over, and the handles after that read from _root. Moving _root up in the
// class would leave the earlier lookups with an empty pointer.
CoachPlatformView::CoachPlatformView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application,
                                     UiStage& stage)
    : LinkableViewOf<CardEntity>(root, std::move(application)),
      ActivationButton(WorldButton(At(*root, "ActivationButton"))),
      OutlineButton(WorldButton(At(*root, "Outline"))),
      Timer(Get<ui::Text>(*root, "Timer")),
      CoachIcon(Get<ui::Image>(*root, "Outline/CoachIcon")),
      SkillIcon(Get<ui::Image>(*root, "Outline/SkillIcon")),
      animator(Get<ui::AnimatorComponent>(*root, "").Handle()),
      particle(At(*root, "Outline/Particle")),
      _root(std::move(root)),
      _activationNode(At(*_root, "ActivationButton").shared_from_this()),
      _outlineNode(At(*_root, "Outline").shared_from_this()),
      _timerNode(At(*_root, "Timer").shared_from_this()),
      _particleNode(particle.shared_from_this()) {
    stage.Animations().Add(Get<ui::AnimatorComponent>(*_root, ""));
    // Has to follow the initialisers, since ShowActivity goes through IsGone and needs all the
    // node handles.
    ShowActivity(ECardActivity::None);
}

ui::Vector3 CoachPlatformView::GetCoachPlatformPosition() const { return Centre(*_outlineNode); }
ui::Vector3 CoachPlatformView::GetActiveButtonPosition() const { return Centre(*_activationNode); }

// Each registration here needs its counterpart in Unlisten, or the card would go on calling the
// view. The start of a cooldown has no listener of its own: it is taken from the removal of the
// active flag.
void CoachPlatformView::Listen(CardEntity& entity) {
    entity.AddActiveListener(static_cast<IActiveListener*>(this));
    entity.AddActiveRemovedListener(static_cast<IActiveRemovedListener*>(this));
    entity.AddCardCooldownRemovedListener(static_cast<ICardCooldownRemovedListener*>(this));
    entity.AddCardTimerTimeLeftListener(static_cast<ICardTimerTimeLeftListener*>(this));
    // Listeners tell only of later changes, so a card that is already active or cooling down has
    // to be painted once at linking.
    ShowActivity(ActivityOf(&entity));
}

void CoachPlatformView::Unlisten(CardEntity& entity) {
    entity.RemoveActiveListener(static_cast<IActiveListener*>(this));
    entity.RemoveActiveRemovedListener(static_cast<IActiveRemovedListener*>(this));
    entity.RemoveCardCooldownRemovedListener(static_cast<ICardCooldownRemovedListener*>(this));
    entity.RemoveCardTimerTimeLeftListener(static_cast<ICardTimerTimeLeftListener*>(this));
    ShowActivity(ECardActivity::None);
}

bool CoachPlatformView::IsGone() const {
    // The handled nodes are asked one by one rather than the root alone. The two icons have no
    // handle of their own: they sit under Outline.
    return _root->IsDestroyed() || _activationNode->IsDestroyed() || _outlineNode->IsDestroyed() ||
           _timerNode->IsDestroyed() || _particleNode->IsDestroyed();
}

// For an active card the activation button goes away and the countdown appears.
void CoachPlatformView::OnActive(CardEntity& entity) {
    if (IsGone()) return;
    _activationNode->SetActive(!entity.isActive());
    Timer.SetEnabled(entity.isActive());
    ShowActivity(ECardActivity::Active);
}

// Button and timer are left alone: the button stays hidden and the countdown visible, now for the
// cooldown.
void CoachPlatformView::OnActiveRemoved(CardEntity&) { ShowActivity(ECardActivity::Cooldown); }

void CoachPlatformView::OnCooldownRemoved(CardEntity& entity) {
    if (IsGone()) return;
    // With the cooldown gone the button returns, and the timer is hidden unless the card is active
    // again.
    _activationNode->SetActive(!entity.isCooldown());
    Timer.SetEnabled(entity.isActive());
    ShowActivity(ECardActivity::Free);
}

void CoachPlatformView::OnTimerTimeLeft(CardEntity&, int64_t seconds) { SetTimer(seconds); }

void CoachPlatformView::SetTimer(int64_t seconds) {
    if (IsGone()) return;
    Timer.Value = DateTimeHelper::FormatTimeLeft(core::TimeSpan::FromSeconds(seconds));
}

// Each activity sets all three outputs, so nothing remains from the one before. Free sets the
// ready flag, Active turns the particles on, Cooldown tints the icon, and None leaves all three at
// rest.
void CoachPlatformView::ShowActivity(ECardActivity activity) {
    if (IsGone()) return;
    CoachIcon.TintColor = activity == ECardActivity::Cooldown ? cooldownColor : defaultColor;
    animator->SetBool(ReadyToActive, activity == ECardActivity::Free);
    particle.SetActive(activity == ECardActivity::Active);
}

// The order matters: a card that carries both flags counts as active. No card gives None, which
// differs from Free in that the animator is not told the coach is ready.
ECardActivity CoachPlatformView::ActivityOf(const CardEntity* entity) {
    if (entity == nullptr) return ECardActivity::None;
    if (entity->isActive()) return ECardActivity::Active;
    if (entity->isCooldown()) return ECardActivity::Cooldown;
    return ECardActivity::Free;
}

}  // namespace tindrel
