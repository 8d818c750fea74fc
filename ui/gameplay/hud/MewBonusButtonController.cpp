/*
 * Drives the flying saucer's animator and decides when it can be tapped. Animator states switch
 * the button's node on and off, PlayMewUfo sets the flags that start or end a flight, and Show
 * replays a flight that is still active. The tutorial signal starts a flight of its own without
 * setting _activeUfo, so Show does not replay that one.
 */
#include "ui/gameplay/hud/MewBonusButtonController.h"

#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "ui/framework/hud/GameplayHudView.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "MewBonusButtonController";
}

MewBonusButtonController::MewBonusButtonController(std::shared_ptr<GameplayHudView> view,
                                                   std::shared_ptr<di::SignalBus> signalBus)
    : _view(std::move(view)), _signalBus(std::move(signalBus)) {
    // Must come before the listeners below, which dereference _view.
    if (!_view) core::ThrowArgumentNullException("view");
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
    // The saucer can be tapped only while it is on screen.
    ui::Node& saucer = _view->MewBonusButton.GetNode();
    // Several states count as shown and one as hidden. The listeners capture the node by
    // reference, so it has to outlive them.
    for (const char* state : GameplayHudView::UfoShownStates) {
        _stateListeners.push_back(_view->MewUfo->OnStateEnter(state, [&saucer] { saucer.SetActive(true); }));
    }
    _stateListeners.push_back(
        _view->MewUfo->OnStateEnter(GameplayHudView::UfoHiddenState, [&saucer] { saucer.SetActive(false); }));
}

void MewBonusButtonController::Initialize() {
    _disposable += SubscribeTotal<SignalTutorialStart>(*_signalBus, Tag, [this](const SignalTutorialStart& signal) {
        // Tutorials with another name leave the saucer alone.
        if (signal.Name != "MewBonus") return;
        // The tutorial's saucer stays until it is tapped, whatever flight ended before.
        _view->MewUfo->SetBool("End", false);
        _view->MewUfo->SetTrigger("Tutorial");
    });
}

void MewBonusButtonController::Dispose() {
    _disposable.Dispose();
    _click.Dispose();
}

void MewBonusButtonController::Show() {
    if (_activeUfo) _view->MewUfo->SetTrigger("Play");
}

// There is one slot for the tap: a later call puts its subscription in the place of the earlier
// one.
void MewBonusButtonController::ListenUfo(std::function<void()> click) {
    _click = SubscribeClick(_view->MewBonusButton, std::move(click));
}

// Just the exact text "Start" begins a flight; any other trigger, such as "End", sets Start to
// false and End to true. The two flags are opposite after each call.
void MewBonusButtonController::PlayMewUfo(const std::string& trigger) {
    _activeUfo = trigger == "Start";
    _view->MewUfo->SetBool("Start", _activeUfo);
    _view->MewUfo->SetBool("End", !_activeUfo);
}

}  // namespace tindrel
