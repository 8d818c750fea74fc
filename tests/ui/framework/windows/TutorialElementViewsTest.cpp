/*
 * Checks which signals the tutorial elements fire and which positions they report. A test attaches
 * an element to a node by its kind string, hands it the bus through Initialize, calls Highlight or
 * Reset and reads what the fixture's subscriptions recorded. The position test reads the elements
 * directly and needs no signals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/SignalTutorialDrag.h"
#include "foundation/signals/SignalTutorialSelect.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/windows/ElementKinds.h"
#include "ui/framework/windows/TutorialElementViews.h"

namespace tindrel::testing {
namespace {

// Copies of the fired signals, one list per type in firing order. The order between a select and a
// drag is not kept.
struct Heard {
    std::vector<SignalTutorialSelect> Selects;
    std::vector<SignalTutorialDrag> Drags;
};

class TutorialElements : public ::testing::Test {
protected:
    void SetUp() override {
        // Both signal types are declared before anything subscribes to them. The callbacks write
        // into this fixture's `heard`, so a test can read it right after the call that fires.
        bus->DeclareSignal<SignalTutorialSelect>();
        bus->DeclareSignal<SignalTutorialDrag>();
        subscriptions.push_back(bus->Subscribe<SignalTutorialSelect>([this](const auto& s) { heard.Selects.push_back(s); }));
        subscriptions.push_back(bus->Subscribe<SignalTutorialDrag>([this](const auto& s) { heard.Drags.push_back(s); }));
        node->Transform().AnchoredPosition = {40.0f, 25.0f};
    }

    // Takes the kind first, while ElementKinds::Attach takes the name first; both are strings, so
    // the compiler would not notice a swap. Tests that need Initialize cast the result to the
    // concrete type, and that cast throws if the kind built something else.
    UiElementView& Attach(const std::string& kind, const std::string& name) {
        return ElementKinds::Attach(*node, name, kind, "TestScreen");
    }

    std::shared_ptr<di::SignalBus> bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<ui::Node> node = ui::Node::Create("Button");
    std::vector<rx::Disposable> subscriptions;
    Heard heard;
};

TEST_F(TutorialElements, EachSelectKindFiresItsNameWithItsFlippableFlag) {
    struct Case {
        const char* Kind;
        bool Flippable;
    };
    for (const Case& c : {Case{"select", false}, Case{"selectFlippable", true}, Case{"customPosition", false},
                          Case{"customPositionFlippable", true}}) {
        SCOPED_TRACE(c.Kind);
        // Fresh records and a fresh node for each kind, so the count of 2 and the indexes 0 and 1
        // belong to this pass alone.
        heard = {};
        node = ui::Node::Create("Button");
        auto& element = dynamic_cast<TutorialElementView&>(Attach(c.Kind, "GameplayHudShop"));
        element.Initialize(bus);
        element.Highlight();
        element.Reset();
        ASSERT_EQ(heard.Selects.size(), 2u);
        EXPECT_EQ(heard.Selects[0].Name, "GameplayHudShop");
        EXPECT_EQ(heard.Selects[0].State, ElementState::Highlight);
        EXPECT_EQ(heard.Selects[0].Flippable, c.Flippable);
        EXPECT_EQ(heard.Selects[1].State, ElementState::Reset);
        EXPECT_EQ(heard.Selects[1].Flippable, c.Flippable);
        // Only the drag element knows the form with two ends.
        EXPECT_ANY_THROW(element.Highlight("DragHangar1", "DragHangar2"));
    }
}

TEST_F(TutorialElements, TheDragElementIsNamedWhenSetUpAndFiresBothHighlightForms) {
    // Attached without a name; the one passed to Initialize becomes its name.
    auto& element = dynamic_cast<DragElementView&>(Attach("drag", ""));
    element.Initialize(bus, std::string("DragHangar3"));
    EXPECT_EQ(element.Name(), "DragHangar3");
    element.Highlight();
    element.Highlight("DragHangar3", "DragHangar1");
    element.Reset();
    ASSERT_EQ(heard.Drags.size(), 3u);
    // The form without arguments leaves the start empty, while the form with two names carries
    // them as start and end.
    EXPECT_EQ(heard.Drags[0].Start, "");
    EXPECT_EQ(heard.Drags[1].Start, "DragHangar3");
    EXPECT_EQ(heard.Drags[1].End, "DragHangar1");
    EXPECT_EQ(heard.Drags[2].State, ElementState::Reset);
    EXPECT_EQ(element.Id(), node->InstanceId());
}

TEST_F(TutorialElements, AFlippableElementReportsAPlace100UnitsLeftOfItsObjectOrOfItsFunction) {
    auto& plain = Attach("select", "Plain");
    const auto at = plain.Position();
    auto second = ui::Node::Create("Other");
    // The same anchored position that SetUp gave `node`, so the two reported places differ by the
    // flippable offset alone.
    second->Transform().AnchoredPosition = {40.0f, 25.0f};
    auto& flippable = ElementKinds::Attach(*second, "Flip", "selectFlippable", "TestScreen");
    EXPECT_FLOAT_EQ(flippable.Position()[0], at[0] - 100.0f);
    EXPECT_FLOAT_EQ(flippable.Position()[1], at[1]);

    auto third = ui::Node::Create("Marker");
    auto& custom = dynamic_cast<CustomPositionElementView&>(
        ElementKinds::Attach(*third, "CoachPlatform", "customPositionFlippable", "TestScreen"));
    float x = 300.0f;
    // The function captures x by reference, so changing x changes the next read: 300 - 100 = 200,
    // then 500 - 100 = 400.
    custom.Initialize(bus, [&x] { return std::array<float, 3>{x, 50.0f, 0.0f}; });
    EXPECT_FLOAT_EQ(custom.Position()[0], 200.0f);
    x = 500.0f;
    EXPECT_FLOAT_EQ(custom.Position()[0], 400.0f) << "the function is asked at every read";
}

TEST_F(TutorialElements, AnElementNotSetUpLogsAndFiresNothing) {
    // Created before the call, so that it captures the line Highlight logs. The element never gets
    // Initialize and so has no bus to fire on.
    core::LogCapture log;
    auto& element = Attach("select", "GameplayHudSpin");
    EXPECT_NO_THROW(element.Highlight());
    EXPECT_TRUE(heard.Selects.empty());
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().find("GameplayHudSpin"), std::string::npos);
}

}  // namespace
}  // namespace tindrel::testing
