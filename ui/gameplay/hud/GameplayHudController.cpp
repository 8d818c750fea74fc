/*
 * Runs the gameplay HUD as a whole: it passes Initialize, Dispose, Show and Hide on to every
 * element in list order, and handles the trash bin's animation and smoke itself. Elements do the
 * rest of the work, so a new HUD part is added as an element without a change here.
 */
#include "ui/gameplay/hud/GameplayHudController.h"

#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/signals/SignalHangarDragState.h"
#include "foundation/signals/SignalTrashBinUse.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

GameplayHudController::GameplayHudController(std::shared_ptr<GameplayHudView> view,
                                             std::shared_ptr<di::SignalBus> signalBus,
                                             std::vector<std::shared_ptr<IGameplayHudElement>> elements)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)), _elements(std::move(elements)) {
    // The elements are called without a null test, so the list must hold none.
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
}

void GameplayHudController::Initialize() {
    // The view's own parts are set up before the elements, which work on that same view in their
    // Initialize.
    View->InitializeElements(_signalBus);
    for (const auto& element : _elements) element->Initialize();
    _disposable += SubscribeTotal<SignalHangarDragState>(
        *_signalBus, "GameplayHudController", [this](const SignalHangarDragState& signal) { OnHangarDragState(signal); });
    _disposable += SubscribeTotal<SignalTrashBinUse>(*_signalBus, "GameplayHudController", [this] {
        View->SmokeExplode->Simulate(0.0f, true, true);
        View->SmokeExplode->Play();
    });
}

void GameplayHudController::Dispose() {
    for (const auto& element : _elements) element->Dispose();
    _disposable.Dispose();
}

CurrencyObserverView& GameplayHudController::GetSoftObserverView() { return *View->TotalSoftCurrency; }

void GameplayHudController::Show() {
    // The view is shown before its elements, and Hide goes the other way round, so the elements'
    // Show and Hide both run between the view's two calls.
    View->Show();
    for (const auto& element : _elements) element->Show();
}

void GameplayHudController::Hide() {
    for (const auto& element : _elements) element->Hide();
    View->Hide();
}

void GameplayHudController::OnHangarDragState(const SignalHangarDragState& signal) {
    // Any state other than Begin clears the flag, so a drag that ends in whatever way puts the
    // trash bin back.
    View->GameplayHudAnimator->SetBool("Trashbin", signal.State == DragState::Begin);
}

}  // namespace tindrel
