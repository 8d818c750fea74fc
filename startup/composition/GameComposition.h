#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/SystemInstallRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneDefinition.h"
#include "platform/rx/Disposable.h"
#include "startup/composition/CompositionSettings.h"
#include "startup/loading/LoadingProcessor.h"

namespace tindrel {

// What the layers above the start-up add to the composition: installers for
// each container, run after the start-up's own, and, for tests and tools,
// other installers for the machine's services and for the backend.
struct CompositionExtensions {
    std::vector<engine::InstallerFactory> Project;
    std::vector<engine::InstallerFactory> Menu;
    std::vector<engine::InstallerFactory> LoadScreen;
    std::vector<engine::InstallerFactory> Game;
    // Empty: PlatformServicesInstaller and BackendInstaller.
    engine::InstallerFactory Platform;
    engine::InstallerFactory Backend;
};

// The entry point the application calls: it registers the three scenes (the
// menu, the loading screen and the game with its "GameContext" run on demand),
// fills the project context and, on Start, runs it and loads the menu.
//
//   engine::Application application;
//   GameComposition composition(application, settings, extensions);
//   composition.Start();
//   while (running) application.Step(dt);
class GameComposition {
public:
    static constexpr const char* MenuContextName = "MenuContext";
    static constexpr const char* LoadScreenContextName = "LoadScreenContext";

    GameComposition(engine::Application& application, CompositionSettings settings,
                    CompositionExtensions extensions = {});
    GameComposition(const GameComposition&) = delete;
    GameComposition& operator=(const GameComposition&) = delete;

    // Runs the project container (a failure here is a start-up failure and
    // reaches the caller) and loads the menu. The web transport is pumped every
    // frame once the project container runs.
    void Start();

    di::Container& ProjectContainer() { return _application->Project().Container(); }
    // The scene change that runs or ran last; none before the first.
    std::shared_ptr<LoadingProcessor> CurrentProcessor();
    // The game load has ended: the game scene's container runs.
    bool IsPlayable();
    // Saves the profile locally and sends its backup; false outside the game scene.
    bool SaveGame();
    const SystemInstallRegistry& Registry() const { return _registry; }

private:
    engine::Application* _application;
    CompositionSettings _settings;
    SystemInstallRegistry _registry;
    rx::Disposable _webPump;
    rx::Disposable _prefsPump;
};

}  // namespace tindrel
