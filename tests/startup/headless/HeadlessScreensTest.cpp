#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Container.h"
#include "tests/startup/SourceScan.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/framework/windows/WindowController.h"

namespace tindrel::testing {
namespace {

// Every game-scene window class the game's services name in their sources:
// what a service may open by type while the game runs.
std::set<std::string> WindowTypesNamedInSources() {
    const std::filesystem::path source(TINDREL_SOURCE_DIR);
    const std::regex named(R"re("([A-Z][A-Za-z]*Window)")re");
    std::set<std::string> names;
    for (const char* folder : {"backend", "economy", "progression", "ui", "monetisation"}) {
        // The catalogue names every window, not what a service opens.
        const auto found = CapturesInSources(source / folder, named, {"WindowCatalogue.cpp"});
        names.insert(found.begin(), found.end());
    }
    // A window of another scene (the drag test's) is opened there, never in the game.
    for (const CatalogueWindow& window : WindowCatalogue::Windows()) {
        if (window.Scene != WindowScene::Game) names.erase(std::string(window.Class));
    }
    return names;
}

TEST(HeadlessScreens, EveryWindowAServiceNamesOpensByItsTypeAndTakesTheTopOfTheStack) {
    const auto types = WindowTypesNamedInSources();
    ASSERT_TRUE(types.count("MemberShipWindow")) << "the scan finds the sign-in suggestion's window";

    StartupRig rig;
    di::Container* entered = rig.EnterGame();
    ASSERT_TRUE(entered);
    di::Container& game = *entered;
    auto windows = game.Resolve<WindowController>();

    for (const auto& type : types) {
        SCOPED_TRACE(type);
        EXPECT_NO_THROW(game.Bus().Fire(SignalWindowOpen(type)));
        ASSERT_FALSE(windows->Stack().empty());
        EXPECT_EQ(windows->Stack().back()->WindowType(), type);
    }
}

}  // namespace
}  // namespace tindrel::testing
