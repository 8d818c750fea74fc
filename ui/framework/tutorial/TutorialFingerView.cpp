/*
 * Drives the tutorial finger through two separate demonstrations, a tap on one element and an
 * endless drag between two. Each show schedules a callback that reads positions and switches the
 * images on; the matching hide cancels that callback first and then switches them off. Both
 * demonstrations share the finger image and its container, so either hide makes the finger
 * disappear. The silhouette belongs to the drag alone.
 */
#include "ui/framework/tutorial/TutorialFingerView.h"

#include <utility>

#include "platform/rx/Scheduler.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/tween/NodeTweens.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/IUiElement.h"

namespace tindrel {

namespace {

ui::Vector3 ToVector(const std::array<float, 3>& position) { return {position[0], position[1], position[2]}; }

}  // namespace

// Ring is declared before _scheduler, so it is initialized first and copies the scheduler pointer
// before the move below empties it. Keep that declaration order.
TutorialFingerView::TutorialFingerView(std::shared_ptr<ui::Node> root, std::shared_ptr<UiStage> stage,
                                       std::shared_ptr<rx::Scheduler> scheduler)
    : ScreenView(std::move(root)),
      Ring(BindNode("Ring"), Bind<ui::Image>("Background"), Bind<ui::Image>("Ring/RingImage"), scheduler),
      Flippable(Bind<UiFlippable>("Finger/FingerImage")),
      _stage(std::move(stage)),
      _scheduler(std::move(scheduler)),
      _fingerContainer(&BindNode("Finger")),
      _fingerImage(&Bind<ui::Image>("Finger/FingerImage")),
      _silhouette(&Bind<ui::Image>("Finger/Silhouette")),
      _animator(Clips()) {
    // Nothing is drawn until a step or a hint asks for it.
    _fingerImage->SetEnabled(false);
    _silhouette->SetEnabled(false);
    Ring.Ring().SetEnabled(false);
    Ring.Background().SetEnabled(false);
}

// The waiting callbacks capture a bare this, and the drag tween loops without end, so all three
// are stopped before the members go.
TutorialFingerView::~TutorialFingerView() {
    _selectWait.Dispose();
    _dragWait.Dispose();
    if (_hangarDragTween) _hangarDragTween->Kill();
}

// The Click flag moves the finger both ways: set, it leads from idle to the click state; cleared,
// it leads back.
std::shared_ptr<const ui::AnimatorController> TutorialFingerView::Clips() {
    auto controller = std::make_shared<ui::AnimatorController>();
    controller->Clips = {{"FingerIdle", 0.0f, false}, {"FingerClick", 0.6f, true}};
    controller->States = {{"FingerIdle", "FingerIdle", 1.0f}, {"FingerClick", "FingerClick", 1.0f}};
    controller->Parameters = {{"Click", ui::AnimatorParameterType::Bool, 0.0f}};
    controller->Transitions = {
        {"FingerIdle", "FingerClick", {{"Click", ui::AnimatorConditionMode::If, 0.0f}}, false, 1.0f},
        {"FingerClick", "FingerIdle", {{"Click", ui::AnimatorConditionMode::IfNot, 0.0f}}, false, 1.0f}};
    return controller;
}

// The callback shares ownership of the element, so the element lives at least until its position
// is read. The position is read once; the finger does not follow an element that moves later.
void TutorialFingerView::ShowSelectAnimation(std::shared_ptr<IUiElement> element) {
    _selectWait.Dispose();
    _selectWait = _scheduler->TimerFrame(0, [this, element = std::move(element)] {
        _fingerImage->SetEnabled(true);
        _fingerContainer->SetWorldPosition(ToVector(element->Position()));
        _animator.SetBool("Click", true);
    });
}

void TutorialFingerView::HideSelectAnimation() {
    _selectWait.Dispose();
    _fingerImage->SetEnabled(false);
    _animator.SetBool("Click", false);
}

// Both end points are read when the callback runs. An earlier drag keeps playing until then, since
// only the callback replaces it.
void TutorialFingerView::ShowDragAnimation(std::shared_ptr<IUiElement> start, std::shared_ptr<IUiElement> end,
                                           ui::LoopType loopType) {
    _dragWait.Dispose();
    _dragWait = _scheduler->TimerFrame(0, [this, start = std::move(start), end = std::move(end), loopType] {
        _fingerImage->SetEnabled(true);
        _silhouette->SetEnabled(true);
        // Placed on the start before the tween is made, because the tween reads its moving value
        // from this container.
        _fingerContainer->SetWorldPosition(ToVector(start->Position()));
        auto container = _fingerContainer->shared_from_this();
        auto tween = _stage->Tweens().To<ui::Node, ui::Vector3>(
            container, [](ui::Node& node) { return node.WorldPosition(); },
            [](ui::Node& node, const ui::Vector3& at) { node.SetWorldPosition(at); }, ToVector(end->Position()),
            DragDuration);
        tween->SetLoops(-1, loopType);
        // A demonstration never ends by itself: the one it replaces must stop
        // here, or two tweens fight over the finger for the rest of the scene.
        if (_hangarDragTween) _hangarDragTween->Kill(false);
        _hangarDragTween = std::move(tween);
    });
}

void TutorialFingerView::HideDragAnimation() {
    // Cancelled first, or a show still waiting would switch the images on again after this hide.
    _dragWait.Dispose();
    if (_hangarDragTween) {
        _hangarDragTween->Kill(false);
        _hangarDragTween.reset();
    }
    _fingerImage->SetEnabled(false);
    _silhouette->SetEnabled(false);
}

}  // namespace tindrel
