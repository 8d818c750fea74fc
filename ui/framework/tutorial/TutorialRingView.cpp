/*
 * Places, sizes and hides the tutorial's highlight ring. Both element overloads end in
 * ShowRingAtPosition with a point, which moves the container, enables both images and fires the
 * animation at once. Showing never changes the size: SetRingSize does that separately, and
 * ResetRing brings back the remembered size.
 */
#include "ui/framework/tutorial/TutorialRingView.h"

#include <cmath>
#include <utility>

#include "platform/rx/Scheduler.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/windows/IUiElement.h"

namespace tindrel {

namespace {

constexpr float RingScale = 1.5f;

ui::Vector3 ToVector(const std::array<float, 3>& position) { return {position[0], position[1], position[2]}; }

}  // namespace

TutorialRingView::TutorialRingView(ui::Node& ringContainer, ui::Image& background, ui::Image& ring,
                                   std::shared_ptr<rx::Scheduler> scheduler)
    : _ringContainer(&ringContainer),
      _background(&background),
      _ring(&ring),
      _ringAnimator(Clips()),
      _defaultRingSize(ringContainer.Transform().SizeDelta),
      _scheduler(std::move(scheduler)) {}

// The waiting callbacks capture a bare this and must not run once the ring is gone.
TutorialRingView::~TutorialRingView() {
    _selectWait.Dispose();
    _dragWait.Dispose();
}

// The single transition leads into RingShow, and none leads back to RingIdle. Hiding is done by
// disabling the images, not by the animator.
std::shared_ptr<const ui::AnimatorController> TutorialRingView::Clips() {
    auto controller = std::make_shared<ui::AnimatorController>();
    controller->Clips = {{"RingIdle", 0.0f, false}, {"RingShow", 0.4f, false}};
    controller->States = {{"RingIdle", "RingIdle", 1.0f}, {"RingShow", "RingShow", 1.0f}};
    controller->Parameters = {{"Show", ui::AnimatorParameterType::Trigger, 0.0f}};
    controller->Transitions = {{"", "RingShow", {{"Show", ui::AnimatorConditionMode::If, 0.0f}}, false, 1.0f}};
    return controller;
}

// The constructor already took the size once. Call this only while the container has its normal
// size: after SetRingSize, the enlarged or shrunken size would become the default.
void TutorialRingView::Initialize() { _defaultRingSize = _ringContainer->Transform().SizeDelta; }

// Points (0, 0, 0) and (30, 40, 0) lie 50 apart, which gives a square with a side of 75. Equal
// points give a side of 0.
void TutorialRingView::SetRingSize(ui::Vector3 startPosition, ui::Vector3 endPosition) {
    const float dx = endPosition.x - startPosition.x;
    const float dy = endPosition.y - startPosition.y;
    const float dz = endPosition.z - startPosition.z;
    const float side = std::sqrt(dx * dx + dy * dy + dz * dz) * RingScale;
    _ringContainer->Transform().SizeDelta = {side, side};
}

void TutorialRingView::DrawRing(std::shared_ptr<IUiElement> start, std::shared_ptr<IUiElement> end) {
    _dragWait.Dispose();
    _dragWait = _scheduler->TimerFrame(0, [this, start = std::move(start), end = std::move(end)] {
        const ui::Vector3 from = ToVector(start->Position());
        const ui::Vector3 to = ToVector(end->Position());
        // The midpoint is taken on each axis: x values of 2 and 10 put the ring at 6.
        ShowRingAtPosition(ui::Vector3{from.x + (to.x - from.x) * 0.5f, from.y + (to.y - from.y) * 0.5f,
                                       from.z + (to.z - from.z) * 0.5f});
    });
}

void TutorialRingView::ShowRingAtPosition(std::shared_ptr<IUiElement> element) {
    _selectWait.Dispose();
    _selectWait = _scheduler->TimerFrame(0, [this, element = std::move(element)] {
        ShowRingAtPosition(ToVector(element->Position()));
    });
}

void TutorialRingView::ShowRingAtPosition(ui::Vector3 position) {
    _ringContainer->SetWorldPosition(position);
    _ring->SetEnabled(true);
    _background->SetEnabled(true);
    _ringAnimator.SetTrigger("Show");
}

void TutorialRingView::ResetRing() {
    _ring->SetEnabled(false);
    _background->SetEnabled(false);
    _ringContainer->Transform().LocalScale = {1.0f, 1.0f, 1.0f};
    _ringContainer->Transform().SizeDelta = _defaultRingSize;
    // Without these two calls, a show still waiting would bring the ring back after the reset.
    _selectWait.Dispose();
    _dragWait.Dispose();
}

}  // namespace tindrel
