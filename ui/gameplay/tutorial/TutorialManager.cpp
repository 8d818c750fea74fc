/*
 * Takes one tutorial through its steps, driven by signals and a game-event counter. A start signal
 * puts a copy of the tutorial in _tutorial, which marks a run in progress, and NextStep clears the
 * old step, moves the index on and either arranges the new step or waits for a window to get
 * focus. ArrangeStep fits the step to the board, limits input, highlights and subscribes to the
 * counter, whose callback leads back to NextStep. Past the last step, or when a step cannot run,
 * Complete clears the state and fires the completion signal.
 */
#include "ui/gameplay/tutorial/TutorialManager.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "economy/board/HangarsManager.h"
#include "economy/counters/GameEventManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/tutorial/TutorialFingersDb.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalTutorialComplete.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/windows/IUiFilter.h"
#include "ui/framework/windows/UiMapperManager.h"
#include "ui/gameplay/board/HangarsController.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "TutorialManager";

// Board indices start at 0 but element names at 1: index 0 gives "DragHangar1".
std::string DragHangar(int index) { return "DragHangar" + std::to_string(index + 1); }
std::string SelectHangar(int index) { return "SelectHangar" + std::to_string(index + 1); }

// Refused at load by the table; a table made in code is checked here.
void NeedFilter(const StepVo& step) {
    // ArrangeBoard writes Filter[0] and Filter[1] by index, so a shorter list would be written
    // past its end.
    const std::size_t entries = FilterEntriesNeeded(step.Name);
    if (step.Filter.size() < entries) {
        throw std::invalid_argument("the step needs at least " + std::to_string(entries) + " Filter entries");
    }
}

}  // namespace

TutorialManager::TutorialManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<PlayerProfile> profile,
                                 std::shared_ptr<TutorialBase> tutorials, std::shared_ptr<GameEventManager> gameEvents,
                                 std::shared_ptr<WindowState> windowState, std::shared_ptr<UiMapperManager> mapper,
                                 std::shared_ptr<IUiFilter> filter, std::shared_ptr<HangarsController> hangars,
                                 std::shared_ptr<HangarsManager> hangarsManager,
                                 std::shared_ptr<TutorialFingersDb> fingers)
    : _signalBus(std::move(signalBus)),
      _profile(std::move(profile)),
      _tutorials(std::move(tutorials)),
      _gameEvents(std::move(gameEvents)),
      _windowState(std::move(windowState)),
      _mapper(std::move(mapper)),
      _filter(std::move(filter)),
      _hangars(std::move(hangars)),
      _hangarsManager(std::move(hangarsManager)),
      _fingers(std::move(fingers)) {}

void TutorialManager::Initialize() {
    _start = SubscribeTotal<SignalTutorialStart>(*_signalBus, Tag,
                                                 [this](const SignalTutorialStart& signal) { OnStart(signal.Name); });
}

// The callbacks capture this, so none may outlive the object. A tutorial still running is dropped
// without a completion signal.
void TutorialManager::Dispose() {
    _start.Dispose();
    _focusWait.Dispose();
    if (_counter) _gameEvents->Unsubscribe(EventLifeType::Session, _counterKey, _counter);
    _counter.reset();
}

std::optional<CurrentTutorialInfoVo> TutorialManager::CurrentTutorial() const {
    // The index is -1 when nothing runs and equals the step count just before Complete: with 3
    // steps, only 0 to 2 give a result.
    if (!_tutorial || _stepIndex < 0 || _stepIndex >= static_cast<int32_t>(_tutorial->Steps.size())) return std::nullopt;
    return CurrentTutorialInfoVo(_tutorial->Name, _tutorial->Steps[static_cast<size_t>(_stepIndex)].Name);
}

void TutorialManager::OnStart(const std::string& name) {
    // A start during another run is only logged: the running tutorial goes on and no completion is
    // fired for the refused one.
    if (_tutorial) {
        core::Log::Error(Tag, "Can't start tutorial '" + name + "' Current tutorial '" + _tutorial->Name +
                                  "' not completed");
        return;
    }
    try {
        _tutorial = _tutorials->Get(name);
    } catch (const std::exception& error) {
        // Nothing of it can run; were it left open, the game would wait for it for good.
        core::Log::Error(Tag, std::string(error.what()) + "; the tutorial counts as complete");
        // Fired directly, because Complete reads the name from _tutorial, which is still empty
        // when Get throws.
        _signalBus->Fire(SignalTutorialComplete(name));
        return;
    }
    NextStep();
}

void TutorialManager::NextStep() {
    // Must come before the index and _step change: it undoes the old step with the names kept in
    // _step, and an index of -1 tells it there is none yet.
    DisableStep();
    ++_stepIndex;
    // A tutorial without steps ends here at once, as 0 >= 0.
    if (_stepIndex >= static_cast<int32_t>(_tutorial->Steps.size())) {
        Complete();
        return;
    }
    _step = _tutorial->Steps[static_cast<size_t>(_stepIndex)];
    const bool opening = _windowState->IsOpeningWindow;
    // A step without a window runs on whichever one has focus, but not in the middle of a change:
    // its elements are looked up in the focused window.
    if (_step.Window.empty()) {
        if (opening) {
            WaitForWindow("");
        } else {
            ArrangeStep();
        }
        return;
    }
    // The window stack never focuses the window that has focus again: a step
    // on it is arranged at once, and any other waits for its own window.
    if (!opening && _windowState->Name == _step.Window) {
        ArrangeStep();
        return;
    }
    // The wait is set up before the window is asked for, so a focus signal fired during that call
    // is not missed.
    WaitForWindow(_step.Window);
    if (!opening) {
        // Set after WaitForWindow, which clears it, and before the call, so that another window's
        // focus meanwhile does not ask a second time.
        _openAsked = true;
        OpenWindow(_step.Window);
    }
}

void TutorialManager::OpenWindow(const std::string& window) {
    try {
        _signalBus->Fire(SignalWindowOpen::ByName(window));
    } catch (const std::exception& error) {
        // Without the window its focus would never come, and the tutorial would wait forever.
        Abandon(std::string("its window could not be opened: ") + error.what());
    }
}

void TutorialManager::WaitForWindow(const std::string& window) {
    _awaitedWindow = window;
    _openAsked = false;
    _focusWait = SubscribeTotal<SignalWindowFocus>(*_signalBus, Tag,
                                                   [this](const SignalWindowFocus& signal) { OnWindowFocus(signal.Name); });
}

// Example: a step on window B begins while A is opening. A's focus asks for B, and B's focus then
// arranges the step.
void TutorialManager::OnWindowFocus(const std::string& windowName) {
    if (_awaitedWindow.empty() || windowName == _awaitedWindow) {
        // The wait ends before the step is arranged: arranging can complete this tutorial, and a
        // handler of that signal may start another with a wait of its own.
        _focusWait.Dispose();
        _awaitedWindow.clear();
        ArrangeStep();
        return;
    }
    // The change under way ended on another window: the step's own is asked
    // for (once) now that it is over, and its focus is still awaited.
    if (_openAsked || _windowState->IsOpeningWindow) return;
    _openAsked = true;
    OpenWindow(_awaitedWindow);
}

// The order matters: the board fills in the element names, these are then checked against the
// window, and only a step with all its elements present limits input and is highlighted.
void TutorialManager::ArrangeStep() {
    FingerStepDataVo finger;
    try {
        finger = _fingers->Get(_tutorial->Name, _step.Name);
    } catch (const std::exception&) {
        // No finger for the step: a drag element gets the plain highlight.
    }
    try {
        // On false the tutorial has already completed, and another may have started, so nothing
        // here may be touched any more.
        if (!ArrangeBoard(finger)) return;
        if (const auto missing = MissingElement()) {
            Abandon("the window \"" + _mapper->WindowName() + "\" has no element \"" + *missing + "\"");
            return;
        }
        if (!_step.Filter.empty()) {
            std::vector<int> ids;
            ids.reserve(_step.Filter.size());
            for (const std::string& name : _step.Filter) ids.push_back(_mapper->GetElementId(name));
            _filter->SetFilter(ids);
        }
        if (!_step.ElementHighlight.empty()) {
            _mapper->Highlight(_step.ElementHighlight, finger.StartPosition, finger.EndPosition);
            _highlighted = true;
        }
        // Read after ArrangeBoard, which may have put a unit's level into the key. The copy lets
        // the later Unsubscribe use the same key.
        _counterKey = _step.Event.Key;
        _counter = MakeEventCallback([this](const std::string&, int32_t total) { OnCounter(total); });
        _gameEvents->Subscribe(EventLifeType::Session, _counterKey, _counter);
        // Set last: OnCounter ignores a call that comes before the step is fully set up.
        _arranged = true;
    } catch (const std::exception& error) {
        Abandon(error.what());
    }
}

// Fits the step to the present board. A named step that the board allows returns true from its
// branch; otherwise control falls through to Complete. Names not listed need no preparation.
bool TutorialManager::ArrangeBoard(FingerStepDataVo& finger) {
    const std::string& name = _step.Name;
    if (name == "Buy") {
        if (_hangarsManager->GetFree(*_profile) != -1) return true;
    } else if (name == "MergeUnit") {
        NeedFilter(_step);
        std::optional<int> first;
        std::optional<int> second;
        _hangars->GetMergable(first, second);
        // With indices 0 and 3, the filter becomes DragHangar1 and DragHangar4, the first is
        // highlighted and the finger goes from the first to the second.
        if (first && second) {
            _hangars->SetDragable({*first, *second});
            _step.ElementHighlight = _step.Filter[0] = DragHangar(*first);
            _step.Filter[1] = DragHangar(*second);
            finger.StartPosition = _step.Filter[0];
            finger.EndPosition = _step.Filter[1];
            return true;
        }
    } else if (name == "CatToRunway") {
        NeedFilter(_step);
        int index = -1;
        if (const auto unit = _hangars->GetUnitWithState(false, index)) {
            _hangars->SetDragable({index});
            // Only the second entry is replaced; the first stays as the table has it. The counter
            // is tied to the unit found: level 4 gives "game.trackunit.level4", and a unit without
            // a model counts as level 0.
            _step.Filter[1] = DragHangar(index);
            _step.Event.Key = "game.trackunit.level" + std::to_string(unit->Model ? unit->Model->Level : 0);
            finger.StartPosition = _step.Filter[1];
            finger.EndPosition = "Runway";
            return true;
        }
    } else if (name == "BackUnit") {
        NeedFilter(_step);
        int index = -1;
        if (const auto unit = _hangars->GetUnitWithState(true, index)) {
            _hangars->SetDragable({index});
            // Index 2 with a level 5 unit gives "SelectHangar3" and "game.removetrackunit.level5".
            // The finger positions stay as they were looked up.
            _step.ElementHighlight = _step.Filter[0] = SelectHangar(index);
            _step.Event.Key = "game.removetrackunit.level" + std::to_string(unit->Model ? unit->Model->Level : 0);
            return true;
        }
    } else if (name == "CloseUnlockedPanel") {
        if (_windowState->Name == "Unlocked") return true;
    } else {
        return true;
    }
    // The board does not allow the step: the whole tutorial ends here.
    Complete();
    // No filter, highlight or counter of this step has been set yet, so DisableStep is not needed
    // first.
    return false;
}

std::optional<std::string> TutorialManager::MissingElement() const {
    for (const std::string& name : _step.Filter) {
        if (!_mapper->TryGetElement(name)) return name;
    }
    if (!_step.ElementHighlight.empty() && !_mapper->TryGetElement(_step.ElementHighlight)) {
        return _step.ElementHighlight;
    }
    return std::nullopt;
}

void TutorialManager::OnCounter(int32_t total) {
    // Counters move in the middle of a merge or a purchase, which must not stop half done.
    try {
        // With a Count of 2, a total of 1 keeps waiting, while 2, or a jump straight to 3, moves
        // on.
        if (_arranged && total >= _step.Event.Count) NextStep();
    } catch (const std::exception& error) {
        core::Log::Error(Tag, std::string("The next step could not be taken: ") + error.what());
    }
}

void TutorialManager::DisableStep() {
    if (!_tutorial || _stepIndex == -1) return;
    _focusWait.Dispose();
    _awaitedWindow.clear();
    _filter->DropFilter();
    if (_highlighted) {
        // Cleared before the call, so a Reset that throws is not tried again for this step.
        _highlighted = false;
        _mapper->Reset(_step.ElementHighlight);
    }
    if (_counter) {
        _gameEvents->Unsubscribe(EventLifeType::Session, _counterKey, _counter);
        _counter.reset();
    }
    _arranged = false;
}

void TutorialManager::Abandon(const std::string& reason) {
    core::Log::Error(Tag, "The step '" + _step.Name + "' of the tutorial '" + _tutorial->Name + "' cannot run (" +
                              reason + "): the tutorial ends here");
    // A failure while undoing the step must not keep Complete from running, or the tutorial would
    // stay open and block later starts.
    try {
        DisableStep();
    } catch (const std::exception& error) {
        core::Log::Error(Tag, std::string("The step could not be undone: ") + error.what());
    }
    Complete();
}

// The name is copied before the reset destroys it, and the signal comes last: a handler may start
// the next tutorial at once, which OnStart refuses while _tutorial is set.
void TutorialManager::Complete() {
    const std::string name = _tutorial->Name;
    _tutorial.reset();
    _stepIndex = -1;
    _arranged = false;
    _signalBus->Fire(SignalTutorialComplete(name));
}

}  // namespace tindrel
