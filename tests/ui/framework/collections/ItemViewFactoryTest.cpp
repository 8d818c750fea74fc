#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Text.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel::testing {
namespace {

// Texts of a language a test switches by hand.
class SwitchableLocalization final : public ILocalizationProvider {
public:
    // Changed directly by a test. The next look-up uses the new value, while texts handed out
    // earlier stay as they are.
    std::string Language = "en";
    int LookUps = 0;

    std::string Find(std::string_view domainKey) override {
        ++LookUps;
        return Language + ":" + std::string(domainKey);
    }
    std::string Find(std::string_view domain, std::string_view key) override {
        // Joins the parts with a dot and goes through the one-argument Find, so a look-up is
        // counted once whichever way it comes in. With "en", Find("Ui", "Ok") gives "en:Ui.Ok".
        return Find(std::string(domain) + "." + std::string(key));
    }
    bool TryFind(std::string_view domainKey, std::string& value) override {
        // Reports success for any key, so no test here meets a missing text.
        value = Find(domainKey);
        return true;
    }
};

class ButtonRowView final : public ScreenView {
public:
    // The base class takes over the root before Caption is initialised, so BindText can already
    // search it for the path.
    explicit ButtonRowView(std::shared_ptr<ui::Node> root) : ScreenView(std::move(root)), Caption(BindText("Button/Caption")) {}
    std::shared_ptr<LocalizedText> Caption;
};

class Catalogue {
public:
    std::string Owner = "catalogue";
};

// An item that receives a service of its own.
class InjectedRowView final : public ScreenView {
public:
    using Deps = di::Inject<di::Arg<std::shared_ptr<ui::Node>>, Catalogue>;
    // The parameters follow the order of Deps: first the argument supplied by the caller, here the
    // copy's root, then the service that the container resolves.
    InjectedRowView(std::shared_ptr<ui::Node> root, std::shared_ptr<Catalogue> catalogue)
        : ScreenView(std::move(root)), Served(std::move(catalogue)) {}
    std::shared_ptr<Catalogue> Served;
};

// Adds nothing to IFactory. It gives this factory a type of its own under which it can be asked
// for.
class IInjectedRowFactory : public IFactory<InjectedRowView> {};

using ButtonRowFactory = ItemViewFactory<ButtonRowView>;
using InjectedRowFactory = ItemViewFactory<InjectedRowView, ItemCreation::CopyWithInjection, IInjectedRowFactory>;

struct FactoryRig {
    FactoryRig() {
        // The caption starts as "template", a value no look-up returns, so a test can tell an
        // untouched text from a localized one.
        rig.Content.WriteScreen("ButtonRow", R"({"root": {"name": "ButtonRow", "children": [
            {"name": "Button", "children": [{"name": "Caption", "widgets": [{"type": "text", "value": "template"}]}]}]}})");
        // The localization member's initialiser has run before this body, so the instance is ready
        // to be bound and can still be reached by the test.
        rig.Container.Bind<ILocalizationProvider>().FromInstance(localization);
    }
    StageRig rig;
    std::shared_ptr<SwitchableLocalization> localization = std::make_shared<SwitchableLocalization>();
};

TEST(ItemViewFactoryTest, EachCreateIsANewUnparentedCopyOfTheItemScreen) {
    FactoryRig fixture;
    BindItemFactory<ButtonRowFactory>(fixture.rig.Container, "ButtonRow");
    auto factory = fixture.rig.Container.Resolve<IFactory<ButtonRowView>>();
    // The factory's own type and the interface must lead to one object, not to two factories.
    EXPECT_EQ(fixture.rig.Container.Resolve<ButtonRowFactory>(), factory);

    auto first = factory->Create();
    auto second = factory->Create();
    // The addresses can be compared because both items are still held, so the second root cannot
    // have reused the memory of the first.
    EXPECT_NE(&first->Root(), &second->Root());
    EXPECT_EQ(first->Root().Parent(), nullptr);
    EXPECT_EQ(first->Caption->Text(), "template");
    // No template text was given to this factory, so creating items must not consult the
    // localization at all.
    EXPECT_EQ(fixture.localization->LookUps, 0);
}

// One factory looks its text up on every Create, the other once, when it is made.
TEST(ItemViewFactoryTest, ATemplateTextShowsTheLanguageOfItsLookUp) {
    // Both factories are made directly, and the language changes between two rounds of Create.
    FactoryRig fixture;
    auto everyCreate = std::make_shared<ButtonRowFactory>(
        fixture.rig.Container, "ButtonRow", TemplateText::EveryCreate("Button/Caption", "Ui.Button.AssignCoach"));
    auto once = std::make_shared<ButtonRowFactory>(fixture.rig.Container, "ButtonRow",
                                                   TemplateText::OnceAtConstruction("Button/Caption", "Ui.Button.Claim"));

    auto coachBefore = everyCreate->Create();
    auto questBefore = once->Create();
    // Switched after both factories have made one item, so whatever still says "en" was looked up
    // before this line.
    fixture.localization->Language = "de";
    auto coachAfter = everyCreate->Create();
    auto questAfter = once->Create();

    // The item made first keeps "en" although the language has changed since, as its text is not
    // refreshed. The factory that looks up on every Create gives "de" to its next item.
    EXPECT_EQ(coachBefore->Caption->Text(), "en:Ui.Button.AssignCoach");
    EXPECT_EQ(coachAfter->Caption->Text(), "de:Ui.Button.AssignCoach");
    EXPECT_EQ(questBefore->Caption->Text(), "en:Ui.Button.Claim");
    // Still "en" after the switch, because this factory's one look-up took place when it was
    // constructed.
    EXPECT_EQ(questAfter->Caption->Text(), "en:Ui.Button.Claim");
}

TEST(ItemViewFactoryTest, CopyWithInjectionBuildsTheItemFromItsDepsAndTheCopysRoot) {
    FactoryRig fixture;
    // A bare root node is enough, as this item binds no text and the test looks at its root and
    // its service.
    fixture.rig.Content.WriteScreen("InjectedRow", R"({"root": {"name": "InjectedRow"}})");
    auto catalogue = std::make_shared<Catalogue>();
    fixture.rig.Container.Bind<Catalogue>().FromInstance(catalogue);
    BindItemFactory<InjectedRowFactory>(fixture.rig.Container, "InjectedRow");

    auto factory = fixture.rig.Container.Resolve<IInjectedRowFactory>();
    // The item's own interface and the general one must resolve to the same factory.
    EXPECT_EQ(fixture.rig.Container.Resolve<IFactory<InjectedRowView>>(), factory);
    auto item = factory->Create();
    // Comparing pointers shows that the item received the bound instance and not a new Catalogue.
    EXPECT_EQ(item->Served, catalogue);
    // The name comes from the screen written above, which shows that the item was built on a copy
    // of that screen's root.
    EXPECT_EQ(item->ScreenName(), "InjectedRow");
}

}  // namespace
}  // namespace tindrel::testing
