/*
 * Passes four kinds of overlay signal on to a list of element controllers. Initialize subscribes
 * to them and then initializes the parts; each signal goes through ForEach, which keeps one part's
 * failure from the rest. Tutorial and hint selects share OnSelect and differ only in its last
 * argument.
 */
#include "ui/gameplay/tutorial/TutorialViewController.h"

#include <exception>
#include <string>
#include <utility>

#include "foundation/signals/SignalHelpFingerDrag.h"
#include "foundation/signals/SignalHelpTutorialSelect.h"
#include "foundation/signals/SignalTutorialDrag.h"
#include "foundation/signals/SignalTutorialSelect.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "TutorialViewController";
}

TutorialViewController::TutorialViewController(
    std::shared_ptr<TutorialFingerView> view, std::shared_ptr<di::SignalBus> signalBus,
    std::vector<std::shared_ptr<ITutorialViewElementController>> elementControllers)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _elementControllers(std::move(elementControllers)) {}

void TutorialViewController::Initialize() {
    _disposable += _signalBus->Subscribe<SignalTutorialDrag>([this](const SignalTutorialDrag& signal) {
        ForEach("drag", [&](ITutorialViewElementController& element) { element.OnDrag(signal); });
    });
    _disposable += _signalBus->Subscribe<SignalTutorialSelect>([this](const SignalTutorialSelect& signal) {
        ForEach("select", [&](ITutorialViewElementController& element) {
            // True marks a select from the tutorial itself, for which the ring may be drawn.
            element.OnSelect(signal.State, signal.Name, signal.Flippable, true);
        });
    });
    _disposable += _signalBus->Subscribe<SignalHelpTutorialSelect>([this](const SignalHelpTutorialSelect& signal) {
        ForEach("hint select", [&](ITutorialViewElementController& element) {
            // False marks an idle hint, which the ring controller ignores.
            element.OnSelect(signal.State, signal.Name, signal.Flippable, false);
        });
    });
    _disposable += _signalBus->Subscribe<SignalHelpFingerDrag>([this](const SignalHelpFingerDrag& signal) {
        ForEach("hint drag", [&](ITutorialViewElementController& element) { element.OnHelpFingerDrag(signal); });
    });
    // A part whose Initialize throws stays in the list and still gets later signals.
    ForEach("initialize", [](ITutorialViewElementController& element) { element.Initialize(); });
}

// Ends all four subscriptions, whose callbacks use this object.
void TutorialViewController::Dispose() { _disposable.Dispose(); }

void TutorialViewController::ForEach(const char* what,
                                     const std::function<void(ITutorialViewElementController&)>& call) {
    for (const auto& element : _elementControllers) {
        // The try is inside the loop, since one around it would end the round at the first
        // failure. Only exceptions derived from std::exception are held back.
        try {
            call(*element);
        } catch (const std::exception& error) {
            // The tutorial fires these between its own steps; a part that cannot draw is skipped.
            core::Log::Error(Tag, std::string("The overlay's ") + what + " is skipped: " + error.what());
        }
    }
}

}  // namespace tindrel
