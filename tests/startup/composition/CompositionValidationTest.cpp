/*
 * Builds the start-up composition without running it, asks the container which contracts it cannot
 * resolve, and compares their names with an expected set. Composed installs the layers into a
 * project container and its game child, and the validation tests vary only the extensions or the
 * ad network flag handed to it. Two further tests work differently: one enters a running game
 * through StartupRig and checks its initialize order, the other scans source files for signals
 * that are used but not declared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/di/ResolveException.h"
#include "platform/di/TypeName.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineInstaller.h"
#include "startup/composition/BackendInstaller.h"
#include "startup/composition/GameInstaller.h"
#include "startup/composition/PlatformServicesInstaller.h"
#include "startup/composition/ProjectInstaller.h"
#include "startup/composition/SystemRegistration.h"
#include "tests/startup/SourceScan.h"
#include "startup/headless/HeadlessGameInstaller.h"
#include "tests/startup/StartupRig.h"

namespace tindrel::testing {
namespace {

// The project and game-scene containers built as the composition builds them,
// bindings installed and nothing started, for the validation pass.
class Composed {
public:
    // Platform and Backend extensions replace the default installer when set, while the Project
    // and Game lists are added after the composition's own installer for that container. An empty
    // CompositionExtensions therefore gives the bare composition. The order is engine, platform,
    // backend, project, then game.
    explicit Composed(CompositionExtensions extensions, bool adNetwork = false) {
        RegisterAllSystems(registry);
        settings.ContentFolder = ContentFolder();
        settings.DataFolder = std::filesystem::temp_directory_path() / "tindrel-composition-test";
        settings.BuildSetting = BuildSetting(BuildType::Release, false).WithAdNetwork(adNetwork);
        // The folder exists before the first installer that receives settings runs, and the
        // destructor removes it with its contents.
        std::filesystem::create_directories(settings.DataFolder);

        project.Install(*std::make_unique<engine::EngineInstaller>(application));
        Install(project, extensions.Platform ? extensions.Platform()
                                             : std::make_unique<PlatformServicesInstaller>(settings));
        Install(project, extensions.Backend ? extensions.Backend() : std::make_unique<BackendInstaller>(settings));
        Install(project, std::make_unique<ProjectInstaller>(settings, registry));
        for (const auto& factory : extensions.Project) Install(project, factory());
        Install(game, std::make_unique<GameInstaller>(settings, registry));
        for (const auto& factory : extensions.Game) Install(game, factory());
    }
    ~Composed() { std::filesystem::remove_all(settings.DataFolder); }

    // The contracts the validation could not resolve, by name.
    std::set<std::string> Unresolved() const {
        std::set<std::string> names;
        try {
            project.Validate();
        } catch (const di::ValidationException& error) {
            // The captured name ends at the first character that is not a letter, an underscore or
            // an angle bracket: "Unable to resolve ITouchInput, ..." gives "ITouchInput".
            static const std::regex unresolved(R"(Unable to resolve ([A-Za-z_<>]+))");
            for (const auto& line : error.Errors()) {
                std::smatch match;
                if (std::regex_search(line, match, unresolved)) {
                    names.insert(match[1]);
                } else {
                    // Errors of another form are kept under a prefix, so they break the comparison
                    // with the expected set instead of vanishing.
                    names.insert("other: " + line);
                }
            }
        }
        return names;
    }

    // The application, registry and settings are handed to installers that fill the containers.
    // Being declared before project, they are destroyed after it.
    engine::Application application;
    SystemInstallRegistry registry;
    CompositionSettings settings;
    di::Container project;
    // Created by the member initializer right after project, so both containers exist before the
    // constructor body installs anything.
    di::Container& game = project.CreateChild();

private:
    // Takes ownership first and installs second, because Container::Install is given a plain
    // reference.
    void Install(di::Container& container, std::unique_ptr<di::Installer> installer) {
        installers.push_back(std::move(installer));
        container.Install(*installers.back());
    }
    std::vector<std::unique_ptr<di::Installer>> installers;
};

TEST(CompositionValidationTest, EveryDependencyResolvesWithTheLayersAboveInPlace) {
    Composed composed(TestExtensions(std::make_shared<RecordingValtorApiManager>(),
                                     std::make_shared<ManualTimeProvider>()));
    EXPECT_EQ(composed.Unresolved(), std::set<std::string>{});
}

TEST(CompositionValidationTest, TheGameSceneResolvesWithTheRealTutorialAsTheExecutableBindsIt) {
    CompositionExtensions newPlayer = TestExtensions(std::make_shared<RecordingValtorApiManager>(),
                                                     std::make_shared<ManualTimeProvider>(), RigTutorial::NewPlayer);
    EXPECT_EQ(Composed(std::move(newPlayer)).Unresolved(), std::set<std::string>{});
    // Both values of the flag are composed, since each gives HeadlessGameInstaller a different
    // argument. The Composed temporary ends with its statement, so the data folder is gone again
    // before the next pass creates it.
    for (const bool skipTutorial : {false, true}) {
        CompositionExtensions executable = TestExtensions(std::make_shared<RecordingValtorApiManager>(),
                                                          std::make_shared<ManualTimeProvider>());
        // Assigning the list drops the game installers that TestExtensions supplied and leaves
        // HeadlessGameInstaller as the only extra one. The platform, backend and project
        // extensions stay as they were.
        executable.Game = {[skipTutorial]() -> std::unique_ptr<di::Installer> {
            return std::make_unique<HeadlessGameInstaller>(skipTutorial);
        }};
        EXPECT_EQ(Composed(std::move(executable)).Unresolved(), std::set<std::string>{}) << skipTutorial;
    }
}

TEST(CompositionValidationTest, WithTheAdNetworkTheGameSceneResolvesTheNetworkBackedAdFacade) {
    Composed composed(TestExtensions(std::make_shared<RecordingValtorApiManager>(),
                                     std::make_shared<ManualTimeProvider>()),
                      true);
    EXPECT_EQ(composed.Unresolved(), std::set<std::string>{});
}

// What the layers above the start-up still have to bind. Each entry goes when
// the subsystem that provides it lands; a new entry is a binding this composition lost.
TEST(CompositionValidationTest, OnItsOwnTheCompositionLacksOnlyWhatTheLayersAboveProvide) {
    Composed composed(CompositionExtensions{});
    const std::set<std::string> expected = {
        // The tutorial (its chain, its running step, its content), input and resources.
        "ITutorialController", "ITutorialInfoManager", "ITouchInput", "IResourcesLoader",
    };
    // Equality works in both directions: a newly missing contract fails the test, and so does a
    // listed one that has begun to resolve.
    EXPECT_EQ(composed.Unresolved(), expected);
}

TEST(CompositionValidationTest, TheGameSceneInitializesInTheOrderOfItsTable) {
    StartupRig rig;
    di::Container* game = rig.EnterGame();
    ASSERT_TRUE(game);

    // Only the relative order of these names is fixed. LevelsManager and DynamicLinksWrapper also
    // serve as the borders for the unlisted services below, so moving either one changes that
    // check too.
    const std::vector<std::string> ordered = {
        "StatusGameplayBonusesService", "OfferService",        "SettingsService",
        "PlayerProfileInitializer",
        "SoundsManager",                "StatusManager",                "LevelsManager",       "DynamicLinksWrapper",
        "AuthorizedContentManager",     "ValtorLeaderboardManager",     "LevelLocationsService", "ChestService",
        "LevelLocationsController",
        "GameManager",                  "AirdropManager",      "WindowsManager",
        "LoginSuggestManager",
        "InitializeGameContentService",
    };
    std::vector<std::string> names;
    for (const auto& type : game->InitializeOrder()) names.push_back(di::TypeName(type));
    std::vector<std::string> seen;
    for (const auto& name : names) {
        // Filtering keeps the container's own order. A listed service that is missing or
        // initialized twice therefore fails the comparison just as a swapped pair does.
        if (std::find(ordered.begin(), ordered.end(), name) != ordered.end()) seen.push_back(name);
    }
    EXPECT_EQ(seen, ordered);

    // Unordered services come after the last negative order and before the first positive one.
    const auto at = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    for (const auto& name : names) {
        if (std::find(ordered.begin(), ordered.end(), name) != ordered.end()) continue;
        EXPECT_GT(at(name), at("LevelsManager")) << name;
        EXPECT_LT(at(name), at("DynamicLinksWrapper")) << name;
    }
}

TEST(CompositionValidationTest, EverySignalTheServicesUseIsDeclared) {
    const std::filesystem::path source(TINDREL_SOURCE_DIR);
    // Matches the signal type written directly after the call, as a template argument or as a
    // constructed value: Subscribe<SignalNotEnoughHard> and Fire(SignalHardBalance(balance)) both
    // count. A signal passed through a variable is not captured.
    const std::regex used(R"((?:Fire|Subscribe|Listen)\s*(?:<\s*|\(\s*)(Signal\w+))");
    std::set<std::string> usedSignals;
    for (const char* folder : {"backend", "economy", "progression", "ui", "monetisation", "startup"}) {
        const auto found = CapturesInSources(source / folder, used);
        usedSignals.insert(found.begin(), found.end());
    }
    const std::regex declared(R"(DeclareSignal<(Signal\w+)>)");
    const auto declaredSignals = CapturesInSources(source / "foundation" / "signals", declared);

    std::set<std::string> undeclared;
    // set_difference needs sorted input, which std::set provides. It goes one way only: a signal
    // that is declared but never used is not reported.
    std::set_difference(usedSignals.begin(), usedSignals.end(), declaredSignals.begin(), declaredSignals.end(),
                        std::inserter(undeclared, undeclared.end()));
    EXPECT_EQ(undeclared, std::set<std::string>{});
}

}  // namespace
}  // namespace tindrel::testing
