/*
 * Wires the application together in the constructor and leaves the running to Start. The
 * constructor fills the system registry, hands installers to the project context, registers a
 * definition for each scene and adds two frame pumps. Start then runs the project container and
 * asks for the menu scene. The query methods keep no state of their own: CurrentProcessor asks the
 * project container, SaveGame the game scene's.
 */
#include "startup/composition/GameComposition.h"

#include <memory>
#include <utility>

#include "foundation/persistence/ProgressManager.h"
#include "platform/engine/EngineInstaller.h"
#include "platform/prefs/IPlayerPrefs.h"
#include "platform/web/IWebRequestService.h"
#include "startup/composition/BackendInstaller.h"
#include "startup/composition/GameInstaller.h"
#include "startup/composition/GameWindowsInstaller.h"
#include "startup/composition/PlatformServicesInstaller.h"
#include "startup/composition/ProjectInstaller.h"
#include "startup/composition/SystemRegistration.h"
#include "startup/debug/AdTestInstaller.h"
#include "startup/dragtest/DragTestInstaller.h"
#include "startup/loading/LoadLevelService.h"
#include "startup/menu/LoadScreenInstaller.h"

namespace tindrel {

GameComposition::GameComposition(engine::Application& application, CompositionSettings settings,
                                 CompositionExtensions extensions)
    : _application(&application), _settings(std::move(settings)) {
    // Filled first, because the project and game installers are given this registry and pass it on
    // to their entity-world installers.
    RegisterAllSystems(_registry);

    auto& project = application.Project();
    project.Add<engine::EngineInstaller>(application);
    // A given factory replaces the default installer outright. With Platform set, none of
    // PlatformServicesInstaller's bindings are made, so the replacement has to supply
    // IWebRequestService and IPlayerPrefs, which the pumps below resolve.
    project.AddInstaller(extensions.Platform ? extensions.Platform()
                                             : std::make_unique<PlatformServicesInstaller>(_settings));
    project.AddInstaller(extensions.Backend ? extensions.Backend() : std::make_unique<BackendInstaller>(_settings));
    project.Add<ProjectInstaller>(_settings, _registry);
    // These factories are called here and now; the scene factories below are stored in their
    // definitions instead.
    for (const auto& factory : extensions.Project) project.AddInstaller(factory());

    engine::SceneContextDefinition menu{MenuContextName, std::move(extensions.Menu), engine::ContextRunMode::OnLoad};
    application.Registry().Add(engine::SceneDefinition{LoadLevelService::MenuScene, {std::move(menu)}});

    std::vector<engine::InstallerFactory> loadScreenInstallers{engine::MakeInstaller<Menu::LoadScreenInstaller>()};
    for (auto& factory : extensions.LoadScreen) loadScreenInstallers.push_back(std::move(factory));
    engine::SceneContextDefinition loadScreen{LoadScreenContextName, std::move(loadScreenInstallers),
                                              engine::ContextRunMode::OnLoad};
    application.Registry().Add(engine::SceneDefinition{LoadLevelService::LoadScreenScene, {std::move(loadScreen)}});

    std::vector<engine::InstallerFactory> gameInstallers;
    const SystemInstallRegistry* registry = &_registry;
    CompositionSettings gameSettings = _settings;
    // The closure holds its own copy of the settings but only a pointer to the registry. That
    // pointer leads to a member of this object, so the composition must stay alive for as long as
    // the game context may be run.
    gameInstallers.push_back([gameSettings, registry]() -> std::unique_ptr<di::Installer> {
        return std::make_unique<GameInstaller>(gameSettings, *registry);
    });
    for (auto& factory : extensions.Game) gameInstallers.push_back(std::move(factory));
    // After every installer that may bind a built window.
    gameInstallers.push_back([]() -> std::unique_ptr<di::Installer> { return std::make_unique<GameWindowsInstaller>(); });
    engine::SceneContextDefinition game{LoadLevelService::GameContextName, std::move(gameInstallers),
                                        engine::ContextRunMode::OnDemand};
    application.Registry().Add(engine::SceneDefinition{LoadLevelService::GameScene, {std::move(game)}});

    // A scene of the board alone, for trying drags and merges; nothing loads it on its own.
    engine::SceneContextDefinition dragTest{DragTestInstaller::ContextName,
                                            {engine::MakeInstaller<DragTestInstaller>(_settings.ContentFolder)},
                                            engine::ContextRunMode::OnLoad};
    application.Registry().Add(engine::SceneDefinition{DragTestInstaller::SceneName, {std::move(dragTest)}});

    // The ad test screen, in debug builds only; nothing loads it on its own either.
    if (_settings.BuildSetting.IsDebug()) {
        engine::SceneContextDefinition adTest{AdTestInstaller::ContextName, {engine::MakeInstaller<AdTestInstaller>()},
                                              engine::ContextRunMode::OnLoad};
        application.Registry().Add(engine::SceneDefinition{AdTestInstaller::SceneName, {std::move(adTest)}});
    }

    // The transport is looked up at the first frame after the project container
    // runs, whoever runs it.
    std::shared_ptr<web::IWebRequestService> web;
    // The closure keeps its own web pointer, null at first. A frame before the container has
    // started returns at once; the first one after resolves the transport and updates it in the
    // same call; later frames only update.
    _webPump = application.AddPump("WebRequestService", [&project, web]() mutable {
        if (!web) {
            if (!project.Container().IsStarted()) return;
            web = project.Container().Resolve<web::IWebRequestService>();
        }
        web->Update();
    });
    // Tells those waiting on a save that it ended.
    std::shared_ptr<prefs::IPlayerPrefs> prefs;
    _prefsPump = application.AddPump("PlayerPrefs", [&project, prefs]() mutable {
        if (!prefs) {
            if (!project.Container().IsStarted()) return;
            prefs = project.Container().Resolve<prefs::IPlayerPrefs>();
        }
        prefs->CollectSaves();
    });
}

// The order matters: the menu is requested only once the project container has run, and an
// exception out of Run leaves before the request.
void GameComposition::Start() {
    auto& project = _application->Project();
    project.Run();
    _application->Scenes().LoadSceneAsync(LoadLevelService::MenuScene, engine::LoadSceneMode::Single);
}

std::shared_ptr<LoadingProcessor> GameComposition::CurrentProcessor() {
    return ProjectContainer().Resolve<LoadLevelService>()->CurrentProcessor();
}

// Drained alone is not enough: a processor that drained on any other process gives false, as does
// having no processor yet. The name is compared as text, so it must stay equal to what
// CurrentProcessClassName returns.
bool GameComposition::IsPlayable() {
    auto processor = CurrentProcessor();
    return processor && processor->CurrentState() == LoadingProcessor::State::Drained &&
           processor->CurrentProcessClassName() == "GameActiveFocusProcess";
}

// The game context runs on demand, so it can exist without a container; both are checked before
// resolving. True means both saves were called, not that the backup has arrived, since neither
// call's outcome is looked at.
bool GameComposition::SaveGame() {
    auto context = _application->Scenes().FindSceneContext(LoadLevelService::GameContextName);
    if (!context || !context->Container()) return false;
    auto progress = context->Container()->Resolve<ProgressManager>();
    progress->Save(false);
    progress->Save(true);
    return true;
}

}  // namespace tindrel
