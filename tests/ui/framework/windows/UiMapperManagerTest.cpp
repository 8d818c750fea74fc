/*
 * Drives a UiMapperManager the way a scene does: a window goes out as a SignalWindowActive on the
 * container's bus, the manager builds a table of that window's elements by name, and lookups,
 * highlights and resets then work on this table. The elements are fakes that write the calls they
 * receive into one log, so a test compares the log to see what reached an element and in which
 * order. A window change replaces the table and ends the highlights made under the old one. The
 * last test leaves the manager aside and checks the real ElementView against nodes built from a
 * screen file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalWindowActive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Outline.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/windows/ElementView.h"
#include "ui/framework/windows/ScreenView.h"
#include "ui/framework/windows/UiMapperManager.h"
#include "ui/framework/windows/Window.h"

namespace tindrel::testing {
namespace {

// Holds the log by reference, so the vector must outlive any call made on the element; in these
// tests it belongs to the MapperRig that created the element.
class RecordingElement final : public IUiElement {
public:
    RecordingElement(std::string name, int id, std::vector<std::string>& log) : _name(std::move(name)), _id(id), _log(log) {}
    std::string Name() const override { return _name; }
    int Id() const override { return _id; }
    std::array<float, 3> Position() const override { return {0, 0, 0}; }
    void Highlight() override { _log.push_back(_name + ":highlight"); }
    void Highlight(const std::string& start, const std::string& end) override {
        // Writes the range into the line, as in "Select:highlight Hangar1-Hangar2", so a test can
        // tell which of the two overloads the manager chose.
        _log.push_back(_name + ":highlight " + start + "-" + end);
    }
    void Reset() override { _log.push_back(_name + ":reset"); }

private:
    std::string _name;
    int _id;
    std::vector<std::string>& _log;
};

class FakeWindow final : public Window {
public:
    FakeWindow(std::string name, std::vector<std::shared_ptr<IUiElement>> elements)
        : _name(std::move(name)), _elements(std::move(elements)) {}
    std::string Name() const override { return _name; }
    void SetState(const UiWindowState&) override {}
    void Back() override {}
    std::vector<std::shared_ptr<IUiElement>> GetUiElements() const override {
        // Lets a test make the table's source fail in the middle of a window change, after the
        // activation has already reached the manager.
        if (Fails) throw std::runtime_error("elements unavailable");
        return _elements;
    }
    bool Fails = false;

private:
    std::string _name;
    std::vector<std::shared_ptr<IUiElement>> _elements;
};

// The manager is reached through the bus alone when a window changes, so these tests cover its
// subscription as well as its table.
struct MapperRig {
    MapperRig() {
        DeclareWindowSignals(container);
        container.Bind<UiMapperManager>().AsSingle();
        container.Start();
        mapper = container.Resolve<UiMapperManager>();
    }
    std::shared_ptr<IUiElement> Element(const std::string& name, int id) {
        return std::make_shared<RecordingElement>(name, id, log);
    }
    void Activate(const std::shared_ptr<const IWindow>& window) { container.Bus().Fire(SignalWindowActive(window)); }

    di::Container container;
    std::shared_ptr<UiMapperManager> mapper;
    std::vector<std::string> log;
};

TEST(UiMapperManagerTest, LooksUpTheElementsOfTheLastActivatedWindowByName) {
    MapperRig rig;
    // Before the first activation there is no table to search, and the two lookups differ just as
    // they do for an unknown name later: GetElement throws, TryGetElement returns null.
    EXPECT_THROW(rig.mapper->GetElement("Buy"), core::KeyNotFoundException);
    EXPECT_EQ(rig.mapper->TryGetElement("Buy"), nullptr);

    auto buy = rig.Element("Buy", 41);
    rig.Activate(std::make_shared<FakeWindow>("GameplayHud", std::vector<std::shared_ptr<IUiElement>>{buy, rig.Element("Map", 42)}));
    // Compares pointers, so the manager must hand back the very element the window listed, not an
    // equal one.
    EXPECT_EQ(rig.mapper->GetElement("Buy"), buy);
    EXPECT_EQ(rig.mapper->TryGetElement("Buy"), buy);
    EXPECT_EQ(rig.mapper->GetElementId("Map"), 42);
    EXPECT_THROW(rig.mapper->GetElementId("Shop"), core::KeyNotFoundException);
    EXPECT_EQ(rig.mapper->TryGetElement("Shop"), nullptr);

    // No window given: the table stays.
    rig.Activate(nullptr);
    EXPECT_EQ(rig.mapper->WindowName(), "GameplayHud");
}

TEST(UiMapperManagerTest, HighlightAndReset) {
    MapperRig rig;
    rig.Activate(std::make_shared<FakeWindow>("Hud", std::vector<std::shared_ptr<IUiElement>>{rig.Element("Drag", 1), rig.Element("Select", 2)}));
    // An empty start counts as no range, even with an end given: the log below shows the plain
    // "Drag:highlight" for this call.
    rig.mapper->Highlight("Drag", "", "Hangar2");
    rig.mapper->Highlight("Select", "Hangar1", "Hangar2");
    // Select is still highlighted from the call before. Highlighting it again throws, and the
    // expected log has no second line for it, so the element isn't touched.
    EXPECT_THROW(rig.mapper->Highlight("Select"), core::ArgumentException);
    EXPECT_THROW(rig.mapper->Highlight("Nothing"), core::KeyNotFoundException);
    // The first reset ends the highlight and the second finds none to end, which is why the log
    // holds "Drag:reset" once. An unknown name is ignored too, unlike in Highlight, where it
    // throws.
    rig.mapper->Reset("Drag");
    rig.mapper->Reset("Drag");
    rig.mapper->Reset("Nothing");
    EXPECT_EQ(rig.log, (std::vector<std::string>{"Drag:highlight", "Select:highlight Hangar1-Hangar2", "Drag:reset"}));
}

TEST(UiMapperManagerTest, APopUpResetsTheHighlightsBelowAndMapsOnlyItsOwnElements) {
    MapperRig rig;
    rig.Activate(std::make_shared<FakeWindow>("Hud", std::vector<std::shared_ptr<IUiElement>>{rig.Element("Shop", 1), rig.Element("Map", 2)}));
    rig.mapper->Highlight("Shop");
    rig.mapper->Highlight("Map");
    // Drops the two highlight lines so that only what the window change itself causes is compared.
    rig.log.clear();

    rig.Activate(std::make_shared<FakeWindow>("ShopPopUp", std::vector<std::shared_ptr<IUiElement>>{rig.Element("Buy", 3)}));
    // The order in which highlights are reset isn't part of the rule being tested, so the lines
    // are sorted before the comparison.
    std::sort(rig.log.begin(), rig.log.end());
    EXPECT_EQ(rig.log, (std::vector<std::string>{"Map:reset", "Shop:reset"}));
    EXPECT_EQ(rig.mapper->TryGetElement("Shop"), nullptr);
    EXPECT_EQ(rig.mapper->GetElementId("Buy"), 3);
    // Reset after the change: nothing is highlighted any more.
    rig.log.clear();
    rig.mapper->Reset("Shop");
    EXPECT_TRUE(rig.log.empty());
}

// Of two elements with one name the first is kept, so a window still maps.
TEST(UiMapperManagerTest, ADuplicateNameKeepsTheFirstAndIsLogged) {
    MapperRig rig;
    // Must exist before the activation, since the message is logged while the table is being
    // built.
    core::LogCapture capture;
    rig.Activate(std::make_shared<FakeWindow>("Hud", std::vector<std::shared_ptr<IUiElement>>{rig.Element("Shop", 1), rig.Element("Shop", 2), rig.Element("Map", 3)}));
    // The ids tell the two elements apart: 1 is the first one listed. Finding Map as well shows
    // that the build went on past the duplicate.
    EXPECT_EQ(rig.mapper->GetElementId("Shop"), 1);
    EXPECT_EQ(rig.mapper->GetElementId("Map"), 3);
    EXPECT_TRUE(capture.Contains("[WindowData] The window \"Hud\" has two elements named \"Shop\""));
}

TEST(UiMapperManagerTest, ATableThatCannotBeBuiltLeavesThePreviousOne) {
    MapperRig rig;
    rig.Activate(std::make_shared<FakeWindow>("Hud", std::vector<std::shared_ptr<IUiElement>>{rig.Element("Shop", 1)}));
    rig.mapper->Highlight("Shop");
    auto broken = std::make_shared<FakeWindow>("Broken", std::vector<std::shared_ptr<IUiElement>>{});
    broken->Fails = true;
    // The exception from GetUiElements passes through the manager and the bus to whoever fired the
    // signal.
    EXPECT_THROW(rig.Activate(broken), std::runtime_error);
    EXPECT_EQ(rig.mapper->WindowName(), "Hud");
    EXPECT_EQ(rig.mapper->GetElementId("Shop"), 1);
    // The highlight is gone although the old table stayed, so resets come before the new elements
    // are read. Code that survives such a failure can still look up Shop but has to highlight it
    // again.
    EXPECT_EQ(rig.log.back(), "Shop:reset");
}

// The plain element of a screen file shows its highlight with its node's outline.
TEST(ElementViewTest, APlainElementHighlightsWithItsOutlineAndABareElementViewHasNoHighlight) {
    StageRig rig;
    rig.Content.WriteScreen("Hud", R"({"root": {"name": "Hud", "children": [
        {"name": "Shop", "widgets": [{"type": "element", "name": "HudShop"}, {"type": "outline", "enabled": false}]},
        {"name": "Map", "widgets": [{"type": "element", "name": "HudMap"}]}]}})");
    ScreenView view(rig.Stage->Screens().Instantiate("Hud"));
    auto elements = view.GetUiElements();
    // Stops here on a wrong count because the elements are used by index below: 0 is HudShop, 1 is
    // HudMap, in the order of the screen's children.
    ASSERT_EQ(elements.size(), 2u);
    auto* outline = view.Root().Find("Shop")->GetComponent<ui::Outline>();
    ASSERT_NE(outline, nullptr);
    // The screen file disables the outline, so finding it enabled later can only come from
    // Highlight.
    EXPECT_FALSE(outline->Enabled());
    elements[0]->Highlight();
    EXPECT_TRUE(outline->Enabled());
    elements[0]->Reset();
    EXPECT_FALSE(outline->Enabled());
    elements[0]->Highlight("A", "B");
    EXPECT_TRUE(outline->Enabled());
    // Without an outline a highlight shows nothing and fails nothing.
    EXPECT_NO_THROW(elements[1]->Highlight());

    auto node = ui::Node::Create("Bare");
    auto& bare = node->AddComponent<ElementView>("Bare");
    EXPECT_EQ(bare.Name(), "Bare");
    // An ElementView added directly to a node knows its name but supplies no highlight: both
    // overloads and Reset throw instead of silently doing nothing, unlike the screen's element
    // without an outline above.
    EXPECT_THROW(bare.Highlight(), core::NotImplementedException);
    EXPECT_THROW(bare.Highlight("A", "B"), core::NotImplementedException);
    EXPECT_THROW(bare.Reset(), core::NotImplementedException);
}

}  // namespace
}  // namespace tindrel::testing
