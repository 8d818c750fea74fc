#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/InputField.h"
#include "tests/platform/ui/UiTestKit.h"

namespace tindrel::ui {
namespace {

using testing::AddBox;
using testing::CanvasRig;
using testing::EventRecorder;

// Two fields side by side and a recording box below them; every end of
// editing and every event of the box goes into one list, in order.
struct FocusRig {
    FocusRig() : canvas(events) {
        First = &AddField("First", {100, 200});
        Second = &AddField("Second", {300, 200});
        Node& box = AddBox(*canvas.Root, "Elsewhere", {200, 60}, {100, 40});
        box.AddComponent<EventRecorder>(lines);
    }

    InputField& AddField(const std::string& name, Vector2 centre) {
        Node& node = AddBox(*canvas.Root, name, centre, {150, 50});
        // The part a player actually taps is the text, a child of the field.
        AddBox(node, "Text", {75, 25}, {140, 40});
        auto& field = node.AddComponent<InputField>();
        subscriptions.push_back(
            field.OnEndEdit().Subscribe([this, name](const std::string& text) { lines.push_back(name + ":" + text); }));
        return field;
    }

    void Tap(Vector2 at) {
        events.PointerDown(0, at);
        events.PointerUp(0, at);
    }

    EventSystem events;
    CanvasRig canvas;
    std::vector<std::string> lines;
    std::vector<rx::Disposable> subscriptions;
    InputField* First = nullptr;
    InputField* Second = nullptr;
};

TEST(InputFocusTest, APressElsewhereEndsEditingOnceBeforeThePressAndAPressOnTheFieldKeepsIt) {
    FocusRig rig;
    rig.Tap({100, 200});
    ASSERT_TRUE(rig.First->IsFocused());
    rig.First->InsertText("Mia");

    rig.Tap({130, 210});  // on the field's text again
    EXPECT_TRUE(rig.First->IsFocused());
    EXPECT_TRUE(rig.lines.empty());

    rig.Tap({200, 60});
    EXPECT_FALSE(rig.First->IsFocused());
    EXPECT_EQ(InputField::Focused(), nullptr);
    // The final text is announced before the pressed box hears of the press
    // (hovering is no press: it comes first).
    const std::vector<std::string> expected{"Elsewhere:enter", "First:Mia", "Elsewhere:down", "Elsewhere:up",
                                            "Elsewhere:click"};
    EXPECT_EQ(rig.lines, expected);
    rig.Tap({200, 60});
    EXPECT_EQ(std::count(rig.lines.begin(), rig.lines.end(), "First:Mia"), 1);

    // A press on nothing at all ends editing too.
    rig.Tap({100, 200});
    rig.lines.clear();
    rig.Tap({390, 10});
    EXPECT_EQ(rig.lines, std::vector<std::string>{"First:Mia"});
}

TEST(InputFocusTest, AnEndOfEditingThatTurnsInputOffOrFailsLeavesThePressSafe) {
    FocusRig rig;
    auto off = rig.Second->OnEndEdit().Subscribe([&](const std::string&) { rig.events.SetEnabled(false); });
    rig.Tap({300, 200});
    rig.Tap({200, 60});
    // Turning input off ends the hover; the press itself goes no further.
    const std::vector<std::string> expected{"Elsewhere:enter", "Second:", "Elsewhere:exit"};
    EXPECT_EQ(rig.lines, expected);

    rig.events.SetEnabled(true);
    auto fail = rig.First->OnEndEdit().Subscribe([](const std::string&) { throw std::runtime_error("boom"); });
    rig.Tap({100, 200});
    rig.lines.clear();
    core::LogCapture log;
    rig.Tap({200, 60});
    EXPECT_FALSE(rig.First->IsFocused());
    EXPECT_FALSE(log.Lines().empty()) << "the failure is logged";
    EXPECT_NE(std::find(rig.lines.begin(), rig.lines.end(), "Elsewhere:click"), rig.lines.end());
}

TEST(InputFocusTest, OneFieldIsFocusedAtATime) {
    FocusRig rig;
    rig.Tap({100, 200});
    rig.First->InsertText("a@b.c");
    rig.Tap({300, 200});

    EXPECT_FALSE(rig.First->IsFocused());
    EXPECT_TRUE(rig.Second->IsFocused());
    EXPECT_EQ(InputField::Focused().get(), rig.Second);
    EXPECT_EQ(rig.lines, std::vector<std::string>{"First:a@b.c"});
    rig.First->InsertText("x");  // no longer being edited
    rig.Second->InsertText("pw");
    EXPECT_EQ(rig.First->GetText(), "a@b.c");
    EXPECT_EQ(rig.Second->GetText(), "pw");

    // Focusing the focused field again announces nothing.
    rig.Second->Focus();
    EXPECT_EQ(rig.lines.size(), 1u);
}

TEST(InputFocusTest, AFieldThatStopsTakingPartLetsGoOfFocusWithoutAnnouncing) {
    const std::vector<std::pair<std::string, std::function<void(InputField&)>>> cases{
        {"deactivated", [](InputField& field) { field.GetNode().SetActive(false); }},
        {"parent deactivated", [](InputField& field) { field.GetNode().Parent()->SetActive(false); }},
        {"disabled", [](InputField& field) { field.SetEnabled(false); }},
    };
    for (const auto& [name, stop] : cases) {
        SCOPED_TRACE(name);
        FocusRig rig;
        rig.Tap({100, 200});
        ASSERT_TRUE(rig.First->IsFocused());
        stop(*rig.First);
        EXPECT_EQ(InputField::Focused(), nullptr);
        rig.First->InsertText("x");
        rig.First->Blur();
        // Taking part again, it is not focused again on its own.
        rig.First->GetNode().SetActive(true);
        rig.First->GetNode().Parent()->SetActive(true);
        rig.First->SetEnabled(true);
        EXPECT_FALSE(rig.First->IsFocused());
        rig.Tap({200, 60});
        EXPECT_EQ(rig.First->GetText(), "");
        EXPECT_EQ(std::count(rig.lines.begin(), rig.lines.end(), "First:"), 0);
    }

    FocusRig rig;
    rig.Tap({100, 200});
    rig.First->GetNode().DestroyImmediate();
    EXPECT_EQ(InputField::Focused(), nullptr);
    rig.Tap({200, 60});
    EXPECT_EQ(std::count(rig.lines.begin(), rig.lines.end(), "First:"), 0);
}

TEST(InputFocusTest, TheHintGivesWayToComposedTextAndComesBackWhenItGoesUncommitted) {
    FocusRig rig;
    InputField& field = *rig.First;
    Node& hint = AddBox(field.GetNode(), "Hint", {75, 25}, {140, 40});
    field.Placeholder = hint.weak_from_this();
    field.Refresh();
    ASSERT_TRUE(hint.ActiveSelf());
    field.Focus();
    field.SetComposition("k");
    EXPECT_FALSE(hint.ActiveSelf()) << "composed text stands where the hint is";
    field.SetComposition("");
    EXPECT_TRUE(hint.ActiveSelf());
    field.SetComposition("k");
    field.Blur();
    EXPECT_TRUE(hint.ActiveSelf()) << "an edit ended uncommitted leaves the field empty";
}

TEST(InputFocusTest, TypingStopsAtTheLimitWithoutSplittingACharacter) {
    FocusRig rig;
    rig.Tap({100, 200});
    rig.First->InsertText(std::string(InputField::MaxBytes - 1, 'a'));
    rig.First->InsertText("\xC3\xA9");  // two bytes: no room
    EXPECT_EQ(rig.First->GetText().size(), InputField::MaxBytes - 1);
    rig.First->InsertText("bc");
    EXPECT_EQ(rig.First->GetText(), std::string(InputField::MaxBytes - 1, 'a') + "b");
}

}  // namespace
}  // namespace tindrel::ui
