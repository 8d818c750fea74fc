/*
 * Turns the tutorial's drag and select signals into finger animations on the view. Both kinds of
 * drag signal end in Drag, and element names are resolved through the window mapper just before an
 * animation is shown. A Reset state hides the matching animation instead.
 */
#include "ui/gameplay/tutorial/TutorialFingerController.h"

#include <utility>

#include "foundation/signals/SignalHelpFingerDrag.h"
#include "foundation/signals/SignalTutorialDrag.h"
#include "platform/core/Log.h"
#include "ui/framework/tutorial/TutorialFingerView.h"
#include "ui/framework/windows/UiMapperManager.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "TutorialFingerController";
}

// The result may be null, so callers check it before use. The tag is the caller's, which lets the
// log show who asked.
std::shared_ptr<IUiElement> FindTutorialElement(const UiMapperManager& mapper, const std::string& name,
                                                const char* tag) {
    auto element = mapper.TryGetElement(name);
    if (!element) {
        core::Log::Warning(tag, "The window \"" + mapper.WindowName() + "\" has no element \"" + name + "\"");
    }
    return element;
}

TutorialFingerController::TutorialFingerController(std::shared_ptr<TutorialFingerView> view,
                                                   std::shared_ptr<UiMapperManager> mapper)
    : _view(std::move(view)), _mapper(std::move(mapper)) {}

void TutorialFingerController::OnDrag(const SignalTutorialDrag& signal) { Drag(signal.State, signal.Start, signal.End); }

void TutorialFingerController::OnHelpFingerDrag(const SignalHelpFingerDrag& signal) {
    Drag(signal.State, signal.From, signal.To);
}

void TutorialFingerController::Drag(ElementState state, const std::string& start, const std::string& end) {
    // Reset is handled before the lookup, so its element names are not resolved and cannot cause a
    // warning.
    if (state == ElementState::Reset) {
        _view->HideDragAnimation();
        return;
    }
    auto from = FindTutorialElement(*_mapper, start, Tag);
    // Both ends are looked up before either is tested, so two missing names give two warnings.
    auto to = FindTutorialElement(*_mapper, end, Tag);
    if (!from || !to) return;
    // Selections set the same flip on this view, so a drag clears what the last one left.
    _view->Flippable.horizontal(false);
    _view->ShowDragAnimation(std::move(from), std::move(to), ui::LoopType::Restart);
}

void TutorialFingerController::OnSelect(ElementState state, const std::string& name, bool flippable,
                                        bool /*withCircle*/) {
    if (state == ElementState::Reset) {
        _view->HideSelectAnimation();
        return;
    }
    auto element = FindTutorialElement(*_mapper, name, Tag);
    if (!element) return;
    _view->Flippable.horizontal(flippable);
    _view->ShowSelectAnimation(std::move(element));
}

}  // namespace tindrel
