/*
 * Turns a stopped scene change into an open window, and that window's two buttons into calls on
 * the load service. Initialize makes the subscriptions that drive it: a failure leads to OnFailed,
 * a click to OnRetry or OnMenu. Their handlers capture this, so Dispose has to end them before the
 * controller goes away.
 */
#include "startup/loading/LoadingFailureController.h"

#include <utility>

#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/ISceneManager.h"
#include "startup/loading/LoadLevelService.h"

namespace tindrel {

LoadingFailureController::LoadingFailureController(std::shared_ptr<LoadingFailureView> view,
                                                   std::shared_ptr<di::SignalBus> signalBus,
                                                   std::shared_ptr<LoadLevelService> loadLevelService,
                                                   std::shared_ptr<engine::ISceneManager> sceneManager,
                                                   std::shared_ptr<LoadingFailureScene> scene)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _loadLevelService(std::move(loadLevelService)),
      _sceneManager(std::move(sceneManager)),
      _scene(std::move(scene)) {}

void LoadingFailureController::Initialize() {
    _disposable += _loadLevelService->LoadingFailed().Subscribe([this](const LoadingFailure&) { OnFailed(); });
    _disposable += SubscribeClick(View->Retry, [this] { OnRetry(); });
    _disposable += SubscribeClick(View->Menu, [this] { OnMenu(); });
}

void LoadingFailureController::Dispose() { _disposable.Dispose(); }

void LoadingFailureController::OnFailed() {
    // While the loading screen is up it is what the player sees, whatever scene is loaded under it.
    if (_scene->Name != LoadLevelService::LoadScreenScene &&
        _sceneManager->GetSceneByName(LoadLevelService::LoadScreenScene)) {
        // With the game scene loaded beneath the loading scene, the game scene's controller
        // returns here, while the loading scene's own controller, whose Name matches, goes on to
        // open its window.
        return;
    }
    _signalBus->Fire(SignalWindowOpen(std::string(WindowType)));
}

void LoadingFailureController::OnRetry() {
    // SignalWindowBack names no window, so a click that arrives while this controller is inactive
    // is dropped before it can send one.
    if (!IsActive()) return;
    // Goes back before retrying: if the step fails again at once, a back signal sent afterwards
    // could close the new notice.
    _signalBus->Fire(SignalWindowBack());
    _loadLevelService->RetryLoading();
}

void LoadingFailureController::OnMenu() {
    if (!IsActive()) return;
    _signalBus->Fire(SignalWindowBack());
    _loadLevelService->LoadMenu();
}

}  // namespace tindrel
