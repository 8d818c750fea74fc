/*
 * Checks the window catalogue, the table of window classes, names, kinds and controllers, and the
 * check that compares a scene's bound windows with it. The parameterised cases start from the
 * catalogue's own menu windows, change one thing and compare the reported problems word for word.
 * A further test puts the same check into a container to see that a wrong set of windows stops the
 * start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"
#include "ui/framework/windows/WindowCatalogue.h"

namespace tindrel::testing {
namespace {

// Type, name and kind are given separately, so a case can get one of them wrong while the others
// still match the catalogue.
class NamedWindow final : public Window {
public:
    NamedWindow(std::string type, std::string name, bool popUp)
        : _type(std::move(type)), _name(std::move(name)), _popUp(popUp) {}
    std::string Name() const override { return _name; }
    std::string WindowType() const override { return _type; }
    bool IsPopUp() const override { return _popUp; }
    void SetState(const UiWindowState&) override {}
    void Back() override {}
    std::vector<std::shared_ptr<IUiElement>> GetUiElements() const override { return {}; }

private:
    std::string _type;
    std::string _name;
    bool _popUp;
};

// The menu scene's five windows as the catalogue has them.
std::vector<std::shared_ptr<Window>> MenuWindows() {
    // Keeps the catalogue's row order, on which the cases below rely: the first entry is
    // LoadScreenWindow and index 2 is NotificationWindow.
    std::vector<std::shared_ptr<Window>> windows;
    for (const CatalogueWindow& row : WindowCatalogue::Windows()) {
        if (row.Scene != WindowScene::Menu) continue;
        windows.push_back(std::make_shared<NamedWindow>(std::string(row.Class), std::string(row.Name), row.IsPopUp()));
    }
    return windows;
}

struct CheckCase {
    const char* Name;
    // A plain function pointer, so the lambdas passed for it can't capture anything; a case works
    // on the list it is handed.
    void (*Change)(std::vector<std::shared_ptr<Window>>&);
    std::vector<std::string> Problems;
};

class CatalogueCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CatalogueCheck, NamesWhatIsWrong) {
    // Built anew for each case, so one case's change doesn't reach the next.
    auto windows = MenuWindows();
    GetParam().Change(windows);
    EXPECT_EQ(WindowCatalogue::CheckSceneWindows(WindowScene::Menu, windows), GetParam().Problems);
}

// An empty problem list means the windows pass. BoundTwice yields two problems because the extra
// window repeats both a type and a name. WrongName and WrongKind replace the window at index 2 and
// keep its type, so the check still finds it and reports the one difference. The last case adds a
// window the menu's rows don't contain, and the check lets it pass.
INSTANTIATE_TEST_SUITE_P(
    Menu, CatalogueCheck,
    ::testing::Values(
        CheckCase{"AsBound", [](auto&) {}, {}},
        CheckCase{"BoundTwice",
                  [](auto& w) { w.push_back(std::make_shared<NamedWindow>("LoginWindow", "LoginWindow", false)); },
                  {"LoginWindow is bound more than once", "more than one window is named \"LoginWindow\""}},
        CheckCase{"NotBound", [](auto& w) { w.erase(w.begin()); }, {"LoadScreenWindow is not bound"}},
        CheckCase{"WrongName",
                  [](auto& w) { w[2] = std::make_shared<NamedWindow>("NotificationWindow", "NotificationWindow", true); },
                  {"NotificationWindow is named \"NotificationWindow\", the catalogue names it "
                   "\"NoInternetConnectionWindow\""}},
        CheckCase{"WrongKind",
                  [](auto& w) { w[2] = std::make_shared<NamedWindow>("NotificationWindow", "NoInternetConnectionWindow", false); },
                  {"NotificationWindow is a pop-up in the catalogue"}},
        CheckCase{"AnotherScenesWindowIsNotChecked",
                  [](auto& w) { w.push_back(std::make_shared<NamedWindow>("ShopWindow", "Shop", true)); }, {}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.Name); });

TEST(WindowCatalogueTest, TheSceneCheckStopsAStartWhoseWindowsAreNotTheCatalogues) {
    // The complete set runs as a control: without it, a start that failed for some other reason
    // would look like a successful check.
    for (const bool complete : {true, false}) {
        di::Container scene;
        auto windows = MenuWindows();
        if (!complete) windows.pop_back();
        for (const auto& window : windows) scene.Bind<Window>().FromInstance(window);
        // Nothing here resolves the check, so NonLazy is what gets it created, and thereby run,
        // during Start.
        scene.Bind<SceneWindowsCheck>().AsSingle().NonLazy().WithArguments(WindowScene::Menu);
        if (complete) {
            EXPECT_NO_THROW(scene.Start());
        } else {
            EXPECT_THROW(scene.Start(), core::InvalidOperationException);
        }
        scene.Dispose();
    }
}

TEST(WindowCatalogueTest, KeepsDrawingOrderAndTheWindowsArgumentOrderApart) {
    const CatalogueWindow* cards = WindowCatalogue::Find("CardsListWindow");
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->Name, "CardsList");
    // Guards the indexing that follows. The two orders differ for this window:
    // AllCurrenciesScoreController comes first among the controllers but second among the
    // arguments, so neither list can stand in for the other.
    ASSERT_EQ(cards->Controllers().size(), 2u);
    EXPECT_EQ(cards->Controllers()[0].Controller, "AllCurrenciesScoreController");
    EXPECT_EQ(cards->Controllers()[0].View, "AllCurrenciesScoreView");
    EXPECT_EQ(cards->Arguments(), (std::vector<std::string_view>{"CardsListController", "AllCurrenciesScoreController"}));

    const CatalogueWindow* waiting = WindowCatalogue::Find("WaitingWindow");
    ASSERT_TRUE(waiting);
    EXPECT_TRUE(waiting->IsPopUp());
    EXPECT_EQ(waiting->Arguments(), (std::vector<std::string_view>{"WaitingController"}));
    // An unknown class gives null rather than an exception, so callers have to test the result
    // before using it.
    EXPECT_EQ(WindowCatalogue::Find("NoSuchWindow"), nullptr);
}

}  // namespace
}  // namespace tindrel::testing
