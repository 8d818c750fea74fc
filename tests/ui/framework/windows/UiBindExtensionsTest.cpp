/*
 * Checks that BindUiView makes a controller and its view resolvable from a container, and that
 * disposing the scene's canvases removes their roots from the stage. The first test writes its own
 * screen file, binds by that screen's name and then resolves the objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Text.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel::testing {
namespace {

class TitleView final : public ScreenView {
public:
    // Binds at construction, so the screen file must hold a text node at the path Title.
    explicit TitleView(std::shared_ptr<ui::Node> root) : ScreenView(std::move(root)), Title(BindText("Title")) {}
    std::shared_ptr<LocalizedText> Title;
};

class TitleController final : public UiController<TitleView> {
public:
    using Interfaces = di::Types<IUiController>;
    using Deps = di::Inject<TitleView>;
    explicit TitleController(std::shared_ptr<TitleView> view) : UiController(std::move(view)) {}
    int Order() const override { return 1; }
};

TEST(UiBindExtensionsTest, TheViewIsANewHiddenCopyOfItsScreenUnderTheCanvas) {
    StageRig rig;
    // The screen file's root is active; its view must still start hidden.
    rig.Content.WriteScreen("TitleScreen", R"({"root": {"name": "TitleScreen", "active": true, "children": [
        {"name": "Title", "widgets": [{"type": "text", "localizationKey": "Ui.Title"}]}]}})");
    UiBindExtensions::BindUiView<TitleController, TitleView>(rig.Container, "TitleScreen");

    auto controller = rig.Container.Resolve<TitleController>();
    // Resolving by interface gives the same object as resolving by class, so state set through one
    // is seen through the other.
    EXPECT_EQ(rig.Container.Resolve<IUiController>(), controller);
    auto view = rig.Container.Resolve<TitleView>();
    EXPECT_FALSE(view->IsShown());
    EXPECT_EQ(view->Root().Parent(), &rig.Canvases->Canvas(static_cast<int>(ECanvasId::Ui)));
    EXPECT_EQ(rig.Container.ResolveAll<ILocalizable>().size(), 1u);

    controller->SetState({true, true, 0});
    EXPECT_TRUE(view->IsShown());
}

TEST(UiBindExtensionsTest, TheSceneEndTakesItsCanvasesOffTheStage) {
    StageRig rig;
    // The rig starts with exactly one root, so an empty list afterwards is the work of Dispose.
    ASSERT_EQ(rig.Stage->Scene().Roots().size(), 1u);
    rig.Canvases->Dispose();
    EXPECT_TRUE(rig.Stage->Scene().Roots().empty());
}

}  // namespace
}  // namespace tindrel::testing
