/*
 * These tests load every screen under the content folder and hold it against the sprite and font
 * catalogues, then feed hand-written documents to the builder, the library and the catalogues to
 * pin down how each one fails. A screen goes from JSON text through ScreenBuilder to a tree of
 * nodes, and ScreenLibrary adds the lookup by name. ViewBinder then fetches widgets from that tree
 * by path. Failures of content are AssetExceptions that carry a file and a member path, while
 * lookups of missing art return a placeholder and write to the log instead of throwing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/json/JsonText.h"
#include "platform/ui/art/FontCatalogue.h"
#include "platform/ui/art/SpriteCatalogue.h"
#include "platform/ui/assets/AssetException.h"
#include "platform/ui/assets/AssetName.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/ScreenBuilder.h"
#include "platform/ui/screens/ScreenLibrary.h"
#include "platform/ui/screens/ViewBinder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"

namespace tindrel::ui {
namespace {

// The build has to define TINDREL_SOURCE_DIR as a string literal. The content is then read from
// the source tree.
const std::filesystem::path ContentRoot = std::filesystem::path(TINDREL_SOURCE_DIR) / "content";

// Visits a node before its children, depth first and in child order. The recursion goes as deep as
// the tree, which for a built screen is bounded by ScreenBuilder::MaxDepth.
void VisitTree(const Node& node, const std::function<void(const Node&)>& visit) {
    visit(node);
    for (const auto& child : node.Children()) VisitTree(*child, visit);
}

TEST(ScreenAssetsTest, EveryCommittedScreenLoadsAndNamesOnlyKnownArt) {
    SpriteCatalogue sprites;
    sprites.LoadFile(ContentRoot / "art" / "sprites.json", "art/sprites.json");
    FontCatalogue fonts;
    fonts.LoadFile(ContentRoot / "art" / "fonts.json", "art/fonts.json");
    ScreenLibrary library(ContentRoot);
    const auto names = library.AvailableNames();
    // With no names the loop below would check nothing and the test would still pass, so an empty
    // library is a failure here.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::shared_ptr<Node> root;
        // The assignment happens inside the macro. A screen that throws ends the whole test at
        // this point, because root would still be null in the lines below.
        ASSERT_NO_THROW(root = library.Instantiate(name));
        // The root node carries the last part of the screen's name, so a screen called
        // "shared/Header" must have a root named "Header".
        EXPECT_EQ(root->Name(), std::filesystem::path(name).filename().string());
        VisitTree(*root, [&](const Node& node) {
            // An image may leave its sprite unset, and such a node names no art that could be
            // missing. The same goes for the font of a text below.
            if (auto* image = node.GetComponent<Image>(); image != nullptr && !image->Sprite.empty()) {
                EXPECT_TRUE(sprites.Has(image->Sprite)) << node.Path() << " names the sprite " << image->Sprite;
            }
            if (auto* text = node.GetComponent<Text>(); text != nullptr && !text->Font.empty()) {
                EXPECT_TRUE(fonts.Has(text->Font)) << node.Path() << " names the font " << text->Font;
            }
        });
    }
}

TEST(ScreenAssetsTest, TheDemoScreenWiresItsWidgetsAndViewsBindByPath) {
    ScreenLibrary library(ContentRoot);
    auto parent = Node::Create("Canvas");
    auto screen = library.Instantiate("DemoScreen", parent.get());
    EXPECT_EQ(screen->Parent(), parent.get());

    // The second argument is the label that binding errors put in brackets, as the check for
    // "[DemoView]" further down shows.
    ViewBinder view(*screen, "DemoView");
    auto& close = view.Get<Button>("Header/Close");
    auto& scroll = view.Get<ScrollRect>("List");
    // Content is a weak link and has to be locked before use. Comparing pointers shows that it
    // leads to the node of this very tree.
    EXPECT_EQ(scroll.Content.lock().get(), screen->Find("List/Viewport/Content"));
    auto& remember = view.Get<Toggle>("Form/Remember");
    EXPECT_TRUE(remember.IsOn());
    // The check node's own flag follows the toggle, so it is active as soon as the screen is built
    // with the toggle on.
    EXPECT_TRUE(screen->Find("Form/Remember/Check")->ActiveSelf());
    auto& password = view.Get<InputField>("Form/Password");
    EXPECT_TRUE(password.IsPassword());
    EXPECT_TRUE(screen->Find("Form/Password/Placeholder")->ActiveSelf());
    EXPECT_EQ(view.Get<Text>("Header/Title").LocalizationKey, "Ui.Demo.Title");
    EXPECT_TRUE(view.Get<Text>("Amount").IsDynamic());
    (void)close;

    try {
        // Get returns a reference and so has no null to give back, which is why a failed lookup
        // throws. FAIL only runs if nothing was thrown, and it leaves the test.
        view.Get<Button>("Header/Missing");
        FAIL() << "a missing node must fail";
    } catch (const core::KeyNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("[DemoView]"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Header/Missing"), std::string::npos) << error.what();
    }
    try {
        // Header/Title exists, as the text read above proves, so this lookup gets past the path
        // and fails on the widget. Both failures share one exception type and only the message
        // tells them apart.
        view.Get<Button>("Header/Title");
        FAIL() << "a node without the widget must fail";
    } catch (const core::KeyNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("has no Button"), std::string::npos) << error.what();
    }
}

struct BadScreen {
    const char* Name;
    const char* Document;
    const char* Path;  // the member path the error must name
};

// Each case breaks a single rule, so the reported path can point at one place only. Members are
// joined with dots and array entries carry their index from zero:
// "root.children[0].widgets[0].color" is the color of the first widget on the root's first child.
TEST(ScreenAssetsTest, ABadDescriptionFailsNamingTheFileAndTheMember) {
    const BadScreen cases[] = {
        {"no root", R"({})", ""},
        {"unknown member", R"({"root": {"name": "A", "colour": 1}})", "root.colour"},
        {"nameless node", R"({"root": {"name": ""}})", "root.name"},
        {"wrong kind", R"({"root": {"name": "A", "active": "yes"}})", "root.active"},
        {"bad vector", R"({"root": {"name": "A", "rect": {"pivot": [0.5]}}})", "root.rect.pivot"},
        {"unknown widget", R"({"root": {"name": "A", "widgets": [{"type": "sprite"}]}})", "root.widgets[0].type"},
        {"nameless element", R"({"root": {"name": "A", "widgets": [{"type": "element", "kind": "select"}]}})",
         "root.widgets[0].name"},
        {"bad colour", R"({"root": {"name": "A", "children": [{"name": "B", "widgets": [{"type": "image", "color": "red"}]}]}})",
         "root.children[0].widgets[0].color"},
        {"path-like sprite", R"({"root": {"name": "A", "widgets": [{"type": "image", "sprite": "../../etc/passwd"}]}})",
         "root.widgets[0].sprite"},
        {"broken link", R"({"root": {"name": "A", "widgets": [{"type": "scrollRect", "content": "Viewport/Content"}]}})",
         "root.widgets[0].content"},
        {"bad choice", R"({"root": {"name": "A", "widgets": [{"type": "text", "align": "centre"}]}})", "root.widgets[0].align"},
        {"initial password", R"({"root": {"name": "A", "widgets": [{"type": "inputField", "value": "hunter2"}]}})",
         "root.widgets[0].value"},
    };
    for (const BadScreen& c : cases) {
        SCOPED_TRACE(c.Name);
        // The documents are all well-formed JSON, so the exception comes from Build and not from
        // the parser. An exception of another type is not caught here and fails the test.
        try {
            ScreenBuilder::Build(json::Parse(c.Document), "screens/Bad.json");
            // ADD_FAILURE records the failure and carries on, so one accepted document does not
            // hide the cases after it.
            ADD_FAILURE() << "accepted";
        } catch (const AssetException& error) {
            EXPECT_EQ(error.File(), "screens/Bad.json");
            EXPECT_EQ(error.Path(), c.Path) << error.what();
            // An error must not repeat the refused value, since the text of an input field may be
            // a password. The check runs for each case, though only the last document contains
            // that text.
            EXPECT_EQ(std::string(error.what()).find("hunter2"), std::string::npos);
        }
    }
}

TEST(ScreenAssetsTest, TreesDeeperThanTheBoundAreRefused) {
    std::string document = R"({"name": "Leaf"})";
    // Each pass wraps the tree in one more parent. MaxDepth passes around one leaf give MaxDepth +
    // 1 levels, just one over the bound; a bound of 2 would give N, N, Leaf.
    for (std::size_t i = 0; i < ScreenBuilder::MaxDepth; ++i) document = R"({"name": "N", "children": [)" + document + "]}";
    EXPECT_THROW(ScreenBuilder::Build(json::Parse(R"({"root": )" + document + "}"), "screens/Deep.json"), AssetException);
}

TEST(ScreenAssetsTest, ScreenNamesNeverLeaveTheScreensFolder) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    const auto root = std::filesystem::temp_directory_path() / ("tindrel-screens-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "content" / "screens");
    // The target is a valid screen, so a refusal below cannot be blamed on its content. The stream
    // is a temporary, so the file is written and closed when the statement ends.
    std::ofstream(root / "secret.json") << R"({"root": {"name": "Secret"}})";
    std::filesystem::create_symlink(root / "secret.json", root / "content" / "screens" / "Linked.json");
    ScreenLibrary library(root / "content");

    // These names are refused for their form, with an ArgumentException. "Linked" and "Missing"
    // below are well-formed and fail later, as assets: the first resolves to a file outside the
    // folder, the second to none.
    for (const char* name : {"../secret", "/etc/passwd", "a//b", "", "Screen\\..\\x"}) {
        EXPECT_THROW(library.Load(name), core::ArgumentException) << name;
    }
    EXPECT_THROW(library.Load("Linked"), AssetException);
    EXPECT_THROW(library.Load("Missing"), AssetException);
    EXPECT_TRUE(IsValidAssetName("ui/button_green"));
    // EXPECT macros do not leave the test, so this line is reached after failed checks too.
    // remove_all deletes the link itself and does not follow it.
    std::filesystem::remove_all(root);
}

TEST(ScreenAssetsTest, AMissingSpriteOrFontDrawsAPlaceholderAndIsLoggedOnce) {
    // The capture has to exist before the first lookup, or the single line per missing name could
    // be written unseen.
    core::LogCapture log;
    SpriteCatalogue sprites;
    sprites.Load(json::Parse(R"({"sprites": {"icons/coin": {"shape": "ellipse", "fill": "#FFD34D", "label": "$"}}})"),
                 "art/sprites.json");
    EXPECT_FALSE(sprites.Get("icons/coin").IsPlaceholder);
    EXPECT_EQ(sprites.Get("icons/coin").Shape, SpriteShape::Ellipse);
    // Asking three times stands for three drawn frames. Each call must return the placeholder, but
    // only the first may log.
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(sprites.Get("icons/gem").IsPlaceholder);
    EXPECT_TRUE(sprites.Get("../escape").IsPlaceholder);

    FontCatalogue fonts;
    fonts.Load(json::Parse(R"({"default": "Regular", "fonts": {"Regular": {"file": "DejaVuSans.ttf"}}})"), "art/fonts.json");
    EXPECT_EQ(fonts.Get("").File, "DejaVuSans.ttf");
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(fonts.Get("Fancy").IsPlaceholder);
        // A placeholder font still carries the file of the default font, so text in an unknown
        // font can be drawn.
        EXPECT_EQ(fonts.Get("Fancy").File, "DejaVuSans.ttf");
    }

    std::size_t gemLines = 0;
    std::size_t fancyLines = 0;
    for (const auto& line : log.Lines()) {
        // The quotes are part of the search, so a line counts only if it gives the exact name in
        // quotes.
        gemLines += line.find("\"icons/gem\"") != std::string::npos ? 1 : 0;
        fancyLines += line.find("\"Fancy\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(gemLines, 1u);
    EXPECT_EQ(fancyLines, 1u);

    // A font's file may not climb out of its folder, and a sprite's label has a length limit that
    // "$" above keeps and this one exceeds.
    EXPECT_THROW(fonts.Load(json::Parse(R"({"fonts": {"Evil": {"file": "../../x.ttf"}}})"), "art/fonts.json"),
                 AssetException);
    EXPECT_THROW(sprites.Load(json::Parse(R"({"sprites": {"a": {"label": "far too long a label"}}})"), "art/sprites.json"),
                 AssetException);
}

}  // namespace
}  // namespace tindrel::ui
