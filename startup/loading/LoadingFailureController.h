#pragma once

#include <memory>
#include <string>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "startup/loading/LoadingFailureView.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class LoadLevelService;
namespace engine {
class ISceneManager;
}

// The scene a loading-failure window belongs to, by its scene name.
struct LoadingFailureScene {
    std::string Name;
};

// Opens its scene's loading-failure window when a scene change stops on a
// step; while the loading scene is loaded only its window opens (the game
// scene loads beneath it), so the player sees one notice. Retry runs the
// failed step again (or goes by the menu when it cannot run twice); Menu goes
// back to the menu.
class LoadingFailureController final : public UiController<LoadingFailureView>,
                                       public di::IInitializable,
                                       public di::IDisposeHook {
public:
    static constexpr const char* WindowType = "LoadingFailureWindow";

    using Interfaces = di::Types<>;
    using Deps = di::Inject<LoadingFailureView, di::SignalBus, LoadLevelService, engine::ISceneManager,
                            LoadingFailureScene>;

    LoadingFailureController(std::shared_ptr<LoadingFailureView> view, std::shared_ptr<di::SignalBus> signalBus,
                             std::shared_ptr<LoadLevelService> loadLevelService,
                             std::shared_ptr<engine::ISceneManager> sceneManager,
                             std::shared_ptr<LoadingFailureScene> scene);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

private:
    void OnFailed();
    void OnRetry();
    void OnMenu();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<LoadLevelService> _loadLevelService;
    std::shared_ptr<engine::ISceneManager> _sceneManager;
    std::shared_ptr<LoadingFailureScene> _scene;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
