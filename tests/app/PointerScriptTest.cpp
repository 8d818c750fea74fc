/*
 * Covers the two halves of scripted pointer input: parsing a JSON list of click and drag steps,
 * and finding where a named element sits on the stage. The parser tests compare whole steps and
 * the start of each refusal message, and also read a script from disk. The locator tests build two
 * overlapping canvases with elements of the same names, then deactivate nodes to see which centre
 * is returned. Malformed scripts raise FormatException, while an element that cannot be found
 * gives an empty optional.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ElementLocator.h"
#include "app/PointerScript.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/windows/ElementKinds.h"

namespace tindrel::testing {
namespace {

TEST(PointerScript, ReadsClicksAndDragsInOrder) {
    const auto steps = app::ParsePointerScript(
        R"([{"after": 30, "click": "SelectHangar1"}, {"drag": ["DragHangar1", "Runway"], "after": 0}])");
    // A step holds the frame count, the click target, then the drag's source and destination; the
    // names that do not apply stay empty. The second step has "after" written last, so the order
    // of members in the JSON does not matter.
    EXPECT_EQ(steps, (std::vector<app::PointerStep>{{30, "SelectHangar1", "", ""}, {0, "", "DragHangar1", "Runway"}}));
    EXPECT_TRUE(app::ParsePointerScript("[]").empty());
}

TEST(PointerScript, AFileThatIsNotAListOfStepsIsRefusedNamingTheFault) {
    // The brackets balance, so this is well-formed by grammar alone; it is refused for its depth
    // of 100, with the same message as broken JSON.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"after": 1, "click": "A"})", "--input: the step file must be a list of steps"},
        {"[1", "--input: the step file is not valid JSON"},
        {deep, "--input: the step file is not valid JSON"},
        {std::string(app::MaxPointerScriptBytes + 1, ' '), "--input: the step file is over 1048576 bytes"},
        {R"([{"after": 1, "click": "A"}, "B"])", "--input: step 2 is not an object"},
        {R"([{"click": "A"}])", "--input: step 1 has no \"after\""},
        {R"([{"after": -1, "click": "A"}])", "--input: step 1: \"after\" must be a whole number of frames"},
        {R"([{"after": 1.5, "click": "A"}])", "--input: step 1: \"after\" must be a whole number of frames"},
        {R"([{"after": "1", "click": "A"}])", "--input: step 1: \"after\" must be a whole number of frames"},
        {R"([{"after": 1}])", "--input: step 1 must have one of \"click\" and \"drag\""},
        {R"([{"after": 1, "click": "A", "drag": ["A", "B"]}])", "--input: step 1 must have one of"},
        {R"([{"after": 1, "click": "A", "hold": 3}])", "--input: step 1 has an unknown member \"hold\""},
        {R"([{"after": 1, "click": 7}])", "--input: step 1: \"click\" is not an element name"},
        {R"([{"after": 1, "click": ""}])", "--input: step 1: \"click\" must be a name of 1 to 256 bytes"},
        {R"([{"after": 1, "drag": ["A"]}])", "--input: step 1: \"drag\" must be a list of two element names"},
        {R"([{"after": 1, "drag": ["A", null]}])", "--input: step 1: \"drag\"[1] is not an element name"},
    };
    for (const auto& [text, message] : cases) {
        // The trace is cut to 60 characters because the oversized case is more than a megabyte of
        // spaces.
        SCOPED_TRACE(text.substr(0, 60));
        try {
            app::ParsePointerScript(text);
            ADD_FAILURE() << "accepted";
        } catch (const core::FormatException& error) {
            // rfind with position 0 matches only at the start, so a case may give just the
            // beginning of its message, as the one holding both "click" and "drag" does. Steps are
            // numbered from 1 in messages, while the entries of a "drag" list are numbered from 0.
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
}

TEST(PointerScript, AStepFileThatCannotBeReadIsRefused) {
    ContentFolder folder;
    EXPECT_THROW(app::ReadPointerScript(folder.Root() / "missing.json"), core::FormatException);
    folder.Write("steps.json", R"([{"after": 2, "click": "Play"}])");
    EXPECT_EQ(app::ReadPointerScript(folder.Root() / "steps.json").size(), 1u);
}

// A node of `size` pixels centred at `centre` of its parent, marked as the element `name`.
ui::Node& AddElement(ui::Node& parent, const std::string& name, ui::Vector2 centre, ui::Vector2 size) {
    ui::Node& node = parent.AddChild(name + "Node");
    auto& transform = node.Transform();
    // Both anchors sit on the same corner, so SizeDelta is the full size and AnchoredPosition is
    // measured from that corner. The numbers passed in can then be compared directly with the
    // centres the locator returns.
    transform.AnchorMin = transform.AnchorMax = {0.0f, 0.0f};
    transform.SizeDelta = size;
    transform.AnchoredPosition = centre;
    ElementKinds::Attach(node, name, "", "Test");
    return node;
}

TEST(ElementLocator, FindsTheShownElementOfThatNameOnTheTopmostCanvasFirst) {
    StageRig rig;
    ui::Node& lower = rig.Canvases->Canvas(static_cast<int>(ECanvasId::Ui));
    // Both canvases get a "Play" and a "Shop", at different positions, so the centre returned
    // tells which canvas the match came from.
    auto upper = rig.Stage->AddCanvas("Upper", 5);
    AddElement(lower, "Play", {100, 200}, {50, 50});
    AddElement(lower, "Shop", {300, 400}, {80, 40});
    ui::Node& hidden = AddElement(*upper, "Shop", {600, 1000}, {10, 10});
    AddElement(*upper, "Play", {500, 700}, {20, 20}).SetActive(false);
    ui::Node& panel = upper->AddChild("Panel");
    // Inner itself stays active and only its parent is switched off, so finding it would mean that
    // the locator looked at the node's own flag alone.
    panel.SetActive(false);
    AddElement(panel, "Inner", {10, 10}, {10, 10});

    // The upper canvas's Shop hides the lower one's; its inactive Play does not.
    EXPECT_EQ(app::FindElementCentre(rig.Stage->Scene(), "Shop"), (ui::Vector2{600, 1000}));
    EXPECT_EQ(app::FindElementCentre(rig.Stage->Scene(), "Play"), (ui::Vector2{100, 200}));
    // With the upper Shop switched off, the same search must fall through to the lower canvas at
    // {300, 400}.
    hidden.SetActive(false);
    EXPECT_EQ(app::FindElementCentre(rig.Stage->Scene(), "Shop"), (ui::Vector2{300, 400}));
    // Under an inactive parent, or not there at all: none.
    EXPECT_EQ(app::FindElementCentre(rig.Stage->Scene(), "Inner"), std::nullopt);
    EXPECT_EQ(app::FindElementCentre(rig.Stage->Scene(), "Nowhere"), std::nullopt);
}

}  // namespace
}  // namespace tindrel::testing
