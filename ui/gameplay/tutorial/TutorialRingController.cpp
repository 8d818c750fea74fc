/*
 * Draws and clears the overlay's ring in answer to the tutorial's drag and select signals. Both
 * handlers deal with a reset first, then ask HasCircle about the step running at that moment, then
 * look up the named elements through the mapper. A drag sizes the ring between two elements; a
 * select places it at one.
 */
#include "ui/gameplay/tutorial/TutorialRingController.h"

#include <utility>

#include "foundation/interfaces/ITutorialInfoManager.h"
#include "foundation/signals/SignalTutorialDrag.h"
#include "foundation/content/tutorial/TutorialBase.h"
#include "ui/framework/helpers/ICanvasUtility.h"
#include "ui/framework/tutorial/TutorialFingerView.h"
#include "ui/framework/windows/IUiElement.h"
#include "ui/framework/windows/UiMapperManager.h"
#include "ui/gameplay/tutorial/TutorialFingerController.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "TutorialRingController";

ui::Vector3 ToVector(const std::array<float, 3>& position) { return {position[0], position[1], position[2]}; }

}  // namespace

TutorialRingController::TutorialRingController(std::shared_ptr<TutorialFingerView> view,
                                               std::shared_ptr<UiMapperManager> mapper,
                                               std::shared_ptr<ITutorialInfoManager> tutorialInfo,
                                               std::shared_ptr<TutorialBase> tutorialBase,
                                               std::shared_ptr<ICanvasUtility> canvasUtility)
    : _view(std::move(view)),
      _mapper(std::move(mapper)),
      _tutorialInfo(std::move(tutorialInfo)),
      _tutorialBase(std::move(tutorialBase)),
      _canvasUtility(std::move(canvasUtility)) {}

void TutorialRingController::Initialize() { _view->Ring.Initialize(); }

bool TutorialRingController::HasCircle() const {
    const auto current = _tutorialInfo->CurrentTutorial();
    return current && _tutorialBase->HasCircle(current->Tutorial, current->Step);
}

void TutorialRingController::OnDrag(const SignalTutorialDrag& signal) {
    // Handled before HasCircle: the step that drew the ring may be over by now, and the ring would
    // stay on screen.
    if (signal.State == ElementState::Reset) {
        _view->Ring.ResetRing();
        return;
    }
    if (!HasCircle()) return;
    auto start = FindTutorialElement(*_mapper, signal.Start, Tag);
    auto end = FindTutorialElement(*_mapper, signal.End, Tag);
    // A ring needs both ends; with either one missing nothing is drawn.
    if (!start || !end) return;
    // The positions are read here, before both elements are moved into DrawRing.
    _view->Ring.SetRingSize(_canvasUtility->WorldToCanvasPoint(ToVector(start->Position())),
                            _canvasUtility->WorldToCanvasPoint(ToVector(end->Position())));
    _view->Ring.DrawRing(std::move(start), std::move(end));
}

void TutorialRingController::OnSelect(ElementState state, const std::string& name, bool /*flippable*/,
                                      bool withCircle) {
    // Idle hints arrive with false and return before the reset too, so they neither draw a ring
    // nor clear the tutorial's.
    if (!withCircle) return;
    if (state == ElementState::Reset) {
        _view->Ring.ResetRing();
        return;
    }
    if (!HasCircle()) return;
    auto element = FindTutorialElement(*_mapper, name, Tag);
    if (!element) return;
    _view->Ring.ShowRingAtPosition(std::move(element));
}

}  // namespace tindrel
