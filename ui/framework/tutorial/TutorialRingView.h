#pragma once

#include <memory>

#include "platform/rx/Disposable.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/scene/Vector2.h"
#include "platform/ui/scene/Vector3.h"

namespace tindrel::rx {
class Scheduler;
}
namespace tindrel::ui {
class Image;
class Node;
}  // namespace tindrel::ui

namespace tindrel {

class IUiElement;

// The highlight ring of the tutorial overlay: a ring round an element, or
// round the stretch between two, over a background that dims the rest of the
// screen. Every show waits one frame before it reads the elements' positions,
// so that a window opened in the same frame has laid out its elements; a new
// show of the same kind replaces the one still waiting.
class TutorialRingView {
public:
    TutorialRingView(ui::Node& ringContainer, ui::Image& background, ui::Image& ring,
                     std::shared_ptr<rx::Scheduler> scheduler);
    ~TutorialRingView();
    TutorialRingView(const TutorialRingView&) = delete;
    TutorialRingView& operator=(const TutorialRingView&) = delete;

    // Remembers the ring's current size as the one ResetRing restores.
    void Initialize();
    // The ring's width and height become 1.5 times the distance between the two points.
    void SetRingSize(ui::Vector3 startPosition, ui::Vector3 endPosition);
    // After a frame, the ring at the midpoint of the two elements.
    void DrawRing(std::shared_ptr<IUiElement> start, std::shared_ptr<IUiElement> end);
    // After a frame, the ring on the element.
    void ShowRingAtPosition(std::shared_ptr<IUiElement> element);
    void ShowRingAtPosition(ui::Vector3 position);
    void ResetRing();

    ui::Node& RingContainer() const { return *_ringContainer; }
    ui::Image& Background() const { return *_background; }
    ui::Image& Ring() const { return *_ring; }
    ui::Animator& RingAnimator() { return _ringAnimator; }
    ui::Vector2 DefaultRingSize() const { return _defaultRingSize; }

private:
    static std::shared_ptr<const ui::AnimatorController> Clips();

    ui::Node* _ringContainer;
    ui::Image* _background;
    ui::Image* _ring;
    ui::Animator _ringAnimator;
    ui::Vector2 _defaultRingSize;
    std::shared_ptr<rx::Scheduler> _scheduler;
    rx::Disposable _selectWait;
    rx::Disposable _dragWait;
};

}  // namespace tindrel
