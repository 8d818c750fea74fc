/*
 * Builds a small node tree by hand and checks how a ScreenView binds to it, lists its elements and
 * texts, and behaves once a bound node is gone. The views bind in their constructors by paths
 * relative to the screen node, so the tree has to be complete before a view is made. Tests act
 * through the view and look at the nodes with Find, or the other way round, to show that both
 * reach the same widgets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Element.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"
#include "ui/framework/windows/UiElementView.h"

namespace tindrel::testing {
namespace {

// Leaves Id to UiElementView, so a test can check that the base reports the instance id of the
// node the element sits on.
class NamedElement final : public UiElementView {
public:
    explicit NamedElement(std::string name) : _name(std::move(name)) {}
    std::string Name() const override { return _name; }
    void Highlight() override {}
    void Highlight(const std::string&, const std::string&) override {}
    void Reset() override {}

private:
    std::string _name;
};

// Canvas / Screen {Title (static key), Panel {Amount (dynamic key), Ok (button, element "Ok")}}
struct Fixture {
    Fixture() : canvas(ui::Node::Create("Canvas")) {
        // Before and After put the screen at index 1 of three, so a move to index 2 is a visible
        // change.
        canvas->AddChild("Before");
        screen = &canvas->AddChild("Screen");
        auto& title = screen->AddChild("Title").AddComponent<ui::Text>();
        title.LocalizationKey = "Ui.Title";
        title.Localization = ui::TextLocalization::Static;
        ui::Node& panel = screen->AddChild("Panel");
        // Everything below Panel starts inactive, so binding and listing must reach inactive nodes
        // to find Amount and Ok.
        panel.SetActive(false);
        auto& amount = panel.AddChild("Amount").AddComponent<ui::Text>();
        amount.LocalizationKey = "Ui.Amount";
        amount.Localization = ui::TextLocalization::Dynamic;
        // A text without a localization key, which must not appear among the localizable fields.
        panel.AddChild("Plain").AddComponent<ui::Text>();
        ui::Node& ok = panel.AddChild("Ok");
        ok.AddComponent<ui::Button>();
        ok.AddComponent<NamedElement>("Ok");
        canvas->AddChild("After");
    }

    // Keeps the tree's root alive for the fixture; `screen` is a plain pointer into that tree.
    std::shared_ptr<ui::Node> canvas;
    ui::Node* screen = nullptr;
};

class PlainView final : public ScreenView {
public:
    // The base takes the root first, since both binds search below it. A path that isn't found
    // throws out of the constructor, so no half-bound view exists.
    explicit PlainView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)), Amount(BindText("Panel/Amount")), Ok(Bind<ui::Button>("Panel/Ok")) {}
    std::shared_ptr<LocalizedText> Amount;
    // Refers to the widget on the node, so it may be used only while Panel/Ok exists.
    ui::Button& Ok;
};

class BrokenView final : public ScreenView {
public:
    explicit BrokenView(std::shared_ptr<ui::Node> root) : ScreenView(std::move(root)) { Bind<ui::Button>("Panel/Missing"); }
};

TEST(ScreenViewTest, ShowHideAndSiblingOrderAreTheRootNodes) {
    Fixture fixture;
    PlainView view(fixture.screen->shared_from_this());
    view.Hide();
    EXPECT_FALSE(fixture.screen->ActiveSelf());
    view.Show();
    EXPECT_TRUE(view.IsShown());
    EXPECT_EQ(view.ParentChildCount(), 3);
    view.SetSiblingIndex(2);
    EXPECT_EQ(fixture.screen->SiblingIndex(), 2);
    EXPECT_EQ(view.ScreenName(), "Screen");
}

TEST(ScreenViewTest, AMissingPathFailsAtBindTimeNamingTheScreenAndThePath) {
    Fixture fixture;
    try {
        BrokenView view(fixture.screen->shared_from_this());
        // Reached only if the constructor did not throw; the macro then records the failure and
        // leaves the test.
        FAIL() << "bound a missing path";
    } catch (const core::KeyNotFoundException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Screen"), std::string::npos) << message;
        EXPECT_NE(message.find("Panel/Missing"), std::string::npos) << message;
    }
}

TEST(ScreenViewTest, ElementsAndLocalizedTextsIncludeInactiveNodes) {
    Fixture fixture;
    PlainView view(fixture.screen->shared_from_this());
    auto elements = view.GetUiElements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->Name(), "Ok");
    EXPECT_EQ(elements[0]->Id(), fixture.screen->Find("Panel/Ok")->InstanceId());

    auto fields = view.LocalizableFields();
    // The tree has three texts but only two keys. The fields come in tree order, Title before
    // Amount.
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].Attribute.Key, "Ui.Title");
    EXPECT_FALSE(fields[0].Attribute.Dynamic);
    EXPECT_EQ(fields[1].Attribute.Key, "Ui.Amount");
    EXPECT_TRUE(fields[1].Attribute.Dynamic);
    // The view writes through the adapter localization listens to.
    EXPECT_EQ(fields[1].Text, view.Amount);
    int changes = 0;
    auto subscription = fields[1].Text->OnTextChanged([&] { ++changes; });
    view.Amount->SetText("#1|2");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(fixture.screen->Find("Panel/Amount")->GetComponent<ui::Text>()->Value, "#1|2");
}

TEST(ScreenViewTest, AClickSubscriptionEndsWithItsHandleOrItsNode) {
    Fixture fixture;
    PlainView view(fixture.screen->shared_from_this());
    int clicks = 0;
    // The fixture leaves Panel inactive, so it is switched on to make Ok active in the tree before
    // it is clicked.
    fixture.screen->Find("Panel")->SetActive(true);
    rx::Disposable subscription = SubscribeClick(view.Ok, [&] { ++clicks; });
    view.Ok.Click();
    EXPECT_EQ(clicks, 1);
    subscription.Dispose();
    view.Ok.Click();
    EXPECT_EQ(clicks, 1);

    // A handle that outlives its button's node ends quietly.
    rx::Disposable late = SubscribeClick(view.Ok, [&] { ++clicks; });
    // From here on view.Ok refers to a destroyed widget, so the test touches nothing but the
    // handle.
    fixture.screen->Find("Panel/Ok")->DestroyImmediate();
    late.Dispose();
    EXPECT_EQ(clicks, 1);
}

TEST(ScreenViewTest, ATextWrittenAfterItsNodeIsDestroyedIsDropped) {
    Fixture fixture;
    PlainView view(fixture.screen->shared_from_this());
    fixture.screen->Find("Panel/Amount")->DestroyImmediate();
    // The view shares ownership of the LocalizedText, so the adapter outlives its widget. The
    // write is dropped, the text reads as empty and the widget pointer is null.
    view.Amount->SetText("lost");
    EXPECT_EQ(view.Amount->Text(), "");
    EXPECT_EQ(view.Amount->Widget(), nullptr);
}

TEST(ScreenViewTest, ElementMarksOfTheScreenBecomeElementsOnce) {
    Fixture fixture;
    auto& mark = fixture.screen->AddChild("Marked").AddComponent<ui::Element>();
    mark.Name = "Play";
    PlainView first(fixture.screen->shared_from_this());
    // The second view finds the mark already converted by the first. Converting it again would
    // give three elements instead of two, Ok and Play.
    PlainView second(fixture.screen->shared_from_this());
    auto elements = second.GetUiElements();
    ASSERT_EQ(elements.size(), 2u);
    // Marked was added after Panel, so its element follows Ok.
    EXPECT_EQ(elements[1]->Name(), "Play");

    auto& unknown = fixture.screen->AddChild("Odd").AddComponent<ui::Element>();
    unknown.Name = "Odd";
    unknown.Kind = "NoSuchKind";
    // The unknown kind is refused while the view is being constructed, not when its elements are
    // listed.
    EXPECT_THROW(PlainView{fixture.screen->shared_from_this()}, core::KeyNotFoundException);
}

}  // namespace
}  // namespace tindrel::testing
