#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/tween/Tween.h"
#include "ui/framework/tutorial/TutorialRingView.h"
#include "ui/framework/windows/ScreenView.h"
#include "ui/framework/windows/UiFlippable.h"

namespace tindrel::rx {
class Scheduler;
}
namespace tindrel::ui {
class Image;
}

namespace tindrel {

class IUiElement;
class UiStage;

// The tutorial overlay of every window that runs tutorial steps: a finger that
// taps an element or drags from one element to another, and the highlight
// ring. Nothing of it catches the pointer. Every show waits one frame before
// it reads the elements' positions (a window opened in the same frame lays out
// first); a new show of the same kind replaces the one still waiting.
class TutorialFingerView final : public ScreenView {
public:
    using Deps = di::Inject<UiStage, rx::Scheduler>;

    // The drag demonstration's move from start to end.
    static constexpr float DragDuration = 1.5f;

    TutorialFingerView(std::shared_ptr<ui::Node> root, std::shared_ptr<UiStage> stage,
                       std::shared_ptr<rx::Scheduler> scheduler);
    ~TutorialFingerView() override;

    void ShowSelectAnimation(std::shared_ptr<IUiElement> element);
    void HideSelectAnimation();
    void ShowDragAnimation(std::shared_ptr<IUiElement> start, std::shared_ptr<IUiElement> end,
                           ui::LoopType loopType = ui::LoopType::Restart);
    void HideDragAnimation();

    ui::Node& FingerContainer() const { return *_fingerContainer; }
    ui::Image& FingerImage() const { return *_fingerImage; }
    ui::Image& Silhouette() const { return *_silhouette; }
    ui::Animator& FingerAnimator() { return _animator; }
    const std::shared_ptr<ui::Tween>& DragTween() const { return _hangarDragTween; }

    TutorialRingView Ring;
    UiFlippable& Flippable;

private:
    static std::shared_ptr<const ui::AnimatorController> Clips();

    std::shared_ptr<UiStage> _stage;
    std::shared_ptr<rx::Scheduler> _scheduler;
    ui::Node* _fingerContainer;
    ui::Image* _fingerImage;
    ui::Image* _silhouette;
    ui::Animator _animator;
    std::shared_ptr<ui::Tween> _hangarDragTween;
    rx::Disposable _selectWait;
    rx::Disposable _dragWait;
};

}  // namespace tindrel
