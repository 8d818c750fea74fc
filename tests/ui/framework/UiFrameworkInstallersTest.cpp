#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/storage/DataService.h"
#include "platform/di/Container.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/rx/Scheduler.h"
#include "tests/support/backend/BackendRig.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/foundation/ManualTimeProvider.h"
#include "tests/support/ui/ManualApplication.h"
#include "tests/support/ui/RecordingView.h"
#include "ui/framework/UiFrameworkInstallers.h"
#include "ui/framework/services/ILocalization.h"
#include "ui/framework/services/ILocalizationLanguage.h"
#include "ui/framework/services/IRateUsService.h"
#include "ui/framework/services/PopUpQueueService.h"
#include "ui/framework/windows/UiController.h"
#include "ui/framework/windows/Window.h"

namespace tindrel::testing {
namespace {

// Pairs the HUD window with a RecordingView, so that what the window does to its view can be read
// from the log.
class HudController final : public UiController<RecordingView> {
public:
    using Deps = di::Inject<RecordingView>;
    using UiController::UiController;
    int Order() const override { return 1; }
};

// The name returned here is what WindowState is expected to carry once the game scene has opened
// its first window.
class GameplayHudWindow final : public WindowOf<HudController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "GameplayHud"; }
};

// The project with localization, and a game scene with its windows and flow,
// over stand-ins for what other subsystems bind.
struct CompositionRig {
    // The members' order matters. The child is made from project, so project is declared first.
    // The log comes last but has an initialiser of its own, so it is ready when the body hands it
    // to the RecordingView.
    CompositionRig() : game(project.CreateChild()) {
        DeclareProjectSignals(project);
        project.Bind<engine::IDeviceInfo>().FromInstance(std::make_shared<FixedDeviceInfo>());
        // The table lists a language but holds no texts, which is why a look-up in the test falls
        // back to its key.
        auto table = std::make_shared<LocalizationData>();
        table->Languages = {Language::English};
        InstallLocalization(project, table);

        // Signals are declared for the game container separately from the project's, before the
        // installers are run on it.
        DeclareGameSignals(game);
        InstallWindows(game);
        InstallWindowFlow(game);
        game.Bind<engine::IApplication>().FromInstance(std::make_shared<ManualApplication>());
        game.Bind<ITutorialController>().FromInstance(std::make_shared<FixedTutorial>());
        game.Bind<IGameSettingsDatabase>().FromInstance(std::make_shared<GameSettingsDatabase>());
        game.Bind<GamePlaySettings>().FromInstance(std::make_shared<GamePlaySettings>());
        // The data service is real but keeps its values in memory preferences, so nothing carries
        // over from one test to the next.
        game.Bind<IDataService>().FromInstance(std::make_shared<DataService>(std::make_shared<prefs::MemoryPlayerPrefs>()));
        game.Bind<ITimeProvider>().FromInstance(std::make_shared<ManualTimeProvider>());
        game.Bind<rx::Scheduler>().FromInstance(std::make_shared<rx::Scheduler>());
        game.Bind<RecordingView>().FromInstance(std::make_shared<RecordingView>("Hud", log));
        game.Bind<HudController>();
        // Bound under the base type and under its own, so the window can be resolved either way.
        game.Bind<Window, GameplayHudWindow>().To<GameplayHudWindow>();
    }
    di::Container project;
    // A reference to the container that CreateChild returned, so it must not be used after project
    // is gone.
    di::Container& game;
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

TEST(UiFrameworkInstallersTest, TheCompositionValidatesAndTheGameSceneOpensTheHud) {
    CompositionRig rig;
    // Validation comes before Start, so an unmet dependency shows up here as an exception and not
    // halfway through opening a window.
    EXPECT_NO_THROW(rig.project.Validate());
    rig.project.Start();
    rig.game.Start();

    EXPECT_EQ(rig.game.Resolve<WindowState>()->Name, "GameplayHud");
    // The whole log is compared: the HUD was shown exactly once, with no other call recorded
    // before or after.
    EXPECT_EQ(*rig.log, (std::vector<std::string>{"Hud.Show"}));
    // Two look-ups must give the same object; separate queues would not know of each other's
    // pop-ups.
    EXPECT_EQ(rig.game.Resolve<IPopUpQueueService>(), rig.game.Resolve<IPopUpQueueService>());
    EXPECT_NE(rig.game.Resolve<IRateUsService>(), nullptr);
    EXPECT_EQ(rig.project.Resolve<ILocalizationLanguage>()->CurrentLanguage(), Language::English);
    // With no texts in the table, the domain and key come back joined by a dot, here "Ui" and
    // "Missing" as "Ui.Missing".
    EXPECT_EQ(rig.project.Resolve<ILocalization>()->Find("Ui", "Missing"), "Ui.Missing");
}

// The second scene gets InstallWindows but neither the window flow nor a window of its own, so
// after Start its state must still be empty although the game scene has opened the HUD.
TEST(UiFrameworkInstallersTest, EachSceneWithWindowsHasItsOwnStack) {
    CompositionRig rig;
    di::Container& menu = rig.project.CreateChild();
    InstallWindows(menu);
    // Called after the second child has been filled, so that the complete set of containers is
    // there to be checked.
    rig.project.Validate();
    rig.project.Start();
    rig.game.Start();
    menu.Start();
    // Compares the pointers, so two scenes sharing one state object would fail even if the names
    // happened to differ.
    EXPECT_NE(menu.Resolve<WindowState>(), rig.game.Resolve<WindowState>());
    EXPECT_EQ(menu.Resolve<WindowState>()->Name, "");
}

}  // namespace
}  // namespace tindrel::testing
