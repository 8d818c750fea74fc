#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/Fwd.h"
#include "platform/di/Installer.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneDefinition.h"
#include "startup/composition/GameComposition.h"
#include "startup/loading/LoadLevelService.h"
#include "tests/support/foundation/ManualTimeProvider.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::di {
class Container;
}
namespace tindrel::ui {
class Node;
}

namespace tindrel::testing {

// An installer that runs `install` on its container, for a test's own bindings.
template <class Install>
class FunctionInstaller final : public di::Installer {
public:
    explicit FunctionInstaller(Install install) : _install(std::move(install)) {}
    void InstallBindings(di::Container& container) override { _install(container); }

private:
    Install _install;
};

template <class Install>
engine::InstallerFactory Installer(Install install) {
    return [install]() -> std::unique_ptr<di::Installer> {
        return std::make_unique<FunctionInstaller<Install>>(install);
    };
}

// The steps of the game's loading, as LoadLevelService::LoadGame starts them.
inline const std::vector<std::string> GameLoadingSteps = {
    "SceneLoadingProcess",
    "SceneLoadingProcess",
    "LoadingPlayerProfileProcess",
    "LoadingTutorialSaveProcess",
    "LoadingLocationSettingsProcess",
    "LoadingApplicationSettingProcess",
    "LoadingMembershipAmountProcess",
    "LoadingOffersAndActiveBonusesProcess",
    "SetPlayerProfileProcess",
    "ProgressRecoveryProcess",
    "CardProgressRecoveryProcess",
    "LootboxProgressRecoveryProcess",
    "InitializeAfterGameLoadServicesProcess",
    "SetActiveSceneProcess",
    "WaitingFrameProcess",
    "RunContextProcess",
    "SceneUnloadProcess",
    "WaitingFrameProcess",
    "GameActiveFocusProcess",
};

// The way back: the game scene goes, the world is reset and the after-load
// services disposed before the menu, whose flow then starts, is loaded.
inline const std::vector<std::string> MenuReturnSteps = {
    "SceneUnloadProcess",
    "ResetBootstrapProcess",
    "DisposeAfterGameLoadServicesProcess",
    "SceneLoadingProcess",
};

// Whose tutorial the rig plays: a player whose tutorial is done (a fixed
// stand-in that counts as complete, and no step ever runs), or a new player
// (the real chain and step engine, over the backend's empty tutorial save).
enum class RigTutorial { Done, NewPlayer };

// The installers the test puts where the machine's services, the backend and the
// layers not built yet (analytics, windows, screens) would be.
CompositionExtensions TestExtensions(std::shared_ptr<RecordingValtorApiManager> api,
                                     std::shared_ptr<ManualTimeProvider> clock,
                                     RigTutorial tutorial = RigTutorial::Done);

// The content pack the composition reads its tables from.
std::filesystem::path ContentFolder();

// Answers, on the bus, the requests the loading made since `answered` (which
// moves past them), as a backend with nothing stored would; operations named
// in `silent` are passed over unanswered.
void AnswerLoadingRequests(const RecordingValtorApiManager& api, di::SignalBus& bus, size_t& answered,
                           const std::vector<std::string>& silent = {});

// The application composed as it runs, over a backend that answers every
// request the loading makes in the frame after it was sent. gameInstallers run
// in the game scene's container after the composition's own; menuInstallers
// are the menu scene's (none: the menu scene is empty and the tests load the game);
// loadScreenInstallers run in the loading scene after the composition's own.
class StartupRig {
public:
    explicit StartupRig(bool answerBackend = true, std::vector<engine::InstallerFactory> gameInstallers = {},
                        std::vector<engine::InstallerFactory> menuInstallers = {},
                        std::vector<engine::InstallerFactory> loadScreenInstallers = {});
    // A rig of that tutorial, answering the backend.
    explicit StartupRig(RigTutorial tutorial, std::vector<engine::InstallerFactory> gameInstallers = {});
    // A rig of that build setting (a release build with the ad network, say), answering the backend.
    explicit StartupRig(const BuildSetting& buildSetting);
    ~StartupRig();

    // One frame of a sixtieth of a second, after answering the requests sent so far.
    void Frame();
    // Frames until done holds; false after a generous limit.
    bool Until(const std::function<bool()>& done, int frameLimit = 600);

    LoadLevelService& Loading();
    // From the start into the playable game scene: its container, or none when
    // the menu or the game was not reached within the frame limit.
    di::Container* EnterGame();
    bool InGame();
    bool InMenu();
    // What is live now, to compare between two visits of the same scene.
    struct Census {
        size_t Subscriptions = 0;
        size_t Timers = 0;
        size_t Entities = 0;
        size_t Scenes = 0;
        size_t Children = 0;
        bool operator==(const Census&) const = default;
    };
    Census Count();

    // The active node marked as the named element, on any canvas of the UI stage.
    ui::Node* Element(const std::string& name);
    // A player's tap at the element's on-screen centre (pointer down and up on
    // the stage's event system), then a frame. False when it is not on screen.
    bool Click(const std::string& name);
    // A player's drag from one element's centre to another's: a press, `moves`
    // pointer moves with a frame after each, a release, then a frame. False
    // (and nothing pressed) when either is not on screen.
    bool Drag(const std::string& from, const std::string& to, int moves = 6);
    // The container of a scene context that runs; none otherwise.
    di::Container* SceneContainer(const std::string& contextName);
    static Census CountOf(engine::Application& application, GameComposition& composition);

    engine::Application Application;
    std::shared_ptr<RecordingValtorApiManager> Api = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<ManualTimeProvider> Clock = std::make_shared<ManualTimeProvider>(1'700'000'000'000);
    std::unique_ptr<GameComposition> Composition;
    bool AnswerBackend;
    // Operations left unanswered while named here.
    std::vector<std::string> Silent;
    // When set, answers each progress request in place of an empty backend
    // (a test's stored save); the request is to be named in Silent as well.
    std::function<void(di::SignalBus&)> AnswerProgress;

private:
    void Compose(RigTutorial tutorial, std::vector<engine::InstallerFactory> gameInstallers,
                 std::vector<engine::InstallerFactory> menuInstallers,
                 std::vector<engine::InstallerFactory> loadScreenInstallers,
                 const BuildSetting& buildSetting = BuildSetting(BuildType::Release, false));
    void Answer();
    size_t _answered = 0;
    size_t _progressAnswered = 0;
    std::filesystem::path _dataFolder;
};

}  // namespace tindrel::testing
