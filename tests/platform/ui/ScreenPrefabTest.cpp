/*
 * These tests cover screens that include other screens as prefabs, along with the outline and
 * flippable widgets. The include tests write small JSON screens to a temporary folder and open a
 * ScreenLibrary on it. Instantiating one of them makes the library resolve each "prefab" entry
 * into a copy of the named screen. Failures are compared by message text, because the message has
 * to say which file and which member is at fault across a chain of includes. The widget tests need
 * no folder and work on ScreenBuilder or the component directly.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/json/JsonText.h"
#include "platform/ui/assets/AssetException.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/ScreenBuilder.h"
#include "platform/ui/screens/ScreenLibrary.h"
#include "platform/ui/widgets/Flippable.h"
#include "platform/ui/widgets/Outline.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"

namespace tindrel::ui {
namespace {

// A screens folder of the test's own.
class Screens {
public:
    // The path is the same for each Screens object in a process, so only one may exist at a time.
    // Clearing the folder first drops what an earlier run with the same process id may have left.
    Screens() : _root(std::filesystem::temp_directory_path() / ("tindrel-prefabs-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "screens");
    }
    ~Screens() { std::filesystem::remove_all(_root); }
    // The name may hold folders: "shared/Header" becomes screens/shared/Header.json, so the parent
    // folder is created first. The stream closes at the end of its statement, which makes the file
    // complete when Write returns.
    void Write(const std::string& name, const std::string& json) const {
        const auto path = _root / "screens" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::trunc) << json;
    }
    // This is the folder above "screens", which is the one a ScreenLibrary is opened on.
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

// The prefab is inactive and sits at y -60, so an entry that sets either member gives a visibly
// different result.
constexpr const char* Header = R"({"root": {"name": "Header", "active": false,
    "rect": {"sizeDelta": [720, 120], "anchoredPosition": [0, -60]},
    "children": [{"name": "Title", "widgets": [{"type": "text", "localizationKey": "Ui.Header.Title"}]}]}})";

// Returns the message of the AssetException, or a text that none of the expected fragments match,
// so a screen that loads fails the caller's check. Other exceptions pass through to the test.
std::string FailureOf(ScreenLibrary& library, const std::string& name) {
    try {
        library.Instantiate(name);
    } catch (const AssetException& error) {
        return error.what();
    }
    return "no failure";
}

TEST(ScreenPrefabTest, AnIncludeIsACopyOfTheOtherScreenUnderTheEntrysNameFlagAndRect) {
    Screens screens;
    screens.Write("shared/Header", Header);
    // The first entry overrides the name, the flag and one member of the rect: y becomes -80 while
    // the width stays 720. The second overrides nothing. The scroll rect's link names a node that
    // exists only once the first include has been resolved.
    screens.Write("Shop", R"({"root": {"name": "Shop", "widgets": [{"type": "scrollRect", "content": "Top/Title"}], "children": [
        {"prefab": "shared/Header", "name": "Top", "active": true, "rect": {"anchoredPosition": [0, -80]}},
        {"prefab": "shared/Header"}]}})");
    ScreenLibrary library(screens.Root());
    auto shop = library.Instantiate("Shop");
    Node* top = shop->Find("Top");
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->ActiveSelf());
    EXPECT_FLOAT_EQ(top->Transform().AnchoredPosition.y, -80.0f);
    // Members the entry leaves out keep the prefab's values.
    EXPECT_FLOAT_EQ(top->Transform().SizeDelta.x, 720.0f);
    ASSERT_NE(top->Find("Title"), nullptr);
    EXPECT_EQ(top->Find("Title")->GetComponent<Text>()->LocalizationKey, "Ui.Header.Title");
    // Without a name of its own, an entry goes by the name of the prefab's root.
    Node* plain = shop->Find("Header");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->ActiveSelf());
    // Two includes of one screen give separate nodes, so a change to one copy does not show in the
    // other.
    EXPECT_NE(plain->Find("Title"), top->Find("Title"));
    // Links of the including screen reach into the copy.
    EXPECT_EQ(shop->GetComponent<ScrollRect>()->Content.lock().get(), top->Find("Title"));
}

TEST(ScreenPrefabTest, CyclesMissingPrefabsAndBadEntriesFailNamingTheFileAndTheMember) {
    Screens screens;
    // A includes B, and B includes A again one level further down. The error belongs to the entry
    // that closes the circle, so it names B.json even though A was asked for.
    screens.Write("A", R"({"root": {"name": "A", "children": [{"prefab": "B"}]}})");
    screens.Write("B", R"({"root": {"name": "B", "children": [{"name": "C", "children": [{"prefab": "A"}]}]}})");
    screens.Write("Self", R"({"root": {"name": "Self", "children": [{"prefab": "Self"}]}})");
    screens.Write("Missing", R"({"root": {"name": "M", "children": [{"prefab": "Nowhere"}]}})");
    // An include entry takes no widgets, not even an empty list. Self could not be built either,
    // but the expected message points into Extra.json, which shows that the entry itself was
    // refused.
    screens.Write("Extra", R"({"root": {"name": "E", "children": [{"prefab": "Self", "widgets": []}]}})");
    screens.Write("Escape", R"({"root": {"name": "E", "children": [{"prefab": "../A"}]}})");
    ScreenLibrary library(screens.Root());

    EXPECT_NE(FailureOf(library, "A").find("screens/B.json: root.children[0].children[0].prefab: the prefab \"A\" includes "
                                           "itself (screens/A.json -> screens/B.json -> screens/A.json)"),
              std::string::npos)
        << FailureOf(library, "A");
    EXPECT_NE(FailureOf(library, "Self").find("screens/Self.json: root.children[0].prefab"), std::string::npos);
    EXPECT_NE(FailureOf(library, "Missing").find("screens/Missing.json: root.children[0].prefab: the prefab \"Nowhere\""),
              std::string::npos);
    EXPECT_NE(FailureOf(library, "Extra").find("screens/Extra.json: root.children[0]"), std::string::npos);
    EXPECT_NE(FailureOf(library, "Escape").find("not a valid screen name"), std::string::npos);
    // A failed include must not leave the outer screen behind as loaded.
    EXPECT_FALSE(library.IsLoaded("A"));

    // Outside a library there is nothing to include.
    EXPECT_THROW(ScreenBuilder::Build(json::Parse(R"({"root": {"name": "R", "children": [{"prefab": "A"}]}})"), "x.json"),
                 AssetException);
}

// Nodes and depth count across includes: ten copies of a wide prefab
// are too many, and a prefab nested at the bottom of a deep screen is too deep.
TEST(ScreenPrefabTest, TheBoundsCountTheIncludedTrees) {
    Screens screens;
    std::string wide = R"({"root": {"name": "Wide", "children": [)";
    // One Wide holds MaxNodes / 8 children plus its root and fits on its own. Ten do not: with a
    // bound of 800, each copy has 101 nodes and ten have 1010.
    for (std::size_t i = 0; i < ScreenBuilder::MaxNodes / 8; ++i) wide += std::string(i ? "," : "") + R"({"name": "N"})";
    screens.Write("Wide", wide + "]}}");
    std::string copies = R"({"root": {"name": "Copies", "children": [)";
    for (int i = 0; i < 10; ++i) copies += std::string(i ? "," : "") + R"({"prefab": "Wide"})";
    screens.Write("Copies", copies + "]}}");
    screens.Write("Leaf", R"({"root": {"name": "Leaf", "children": [{"name": "Deeper"}]}})");
    std::string deep = R"({"prefab": "Leaf"})";
    // Counting from 1 gives MaxDepth - 1 parents, so Leaf lands exactly on the last allowed level
    // and its child Deeper one below. With a bound of 4 that is three N, Leaf at 4 and Deeper at
    // 5.
    for (std::size_t i = 1; i < ScreenBuilder::MaxDepth; ++i) deep = R"({"name": "N", "children": [)" + deep + "]}";
    screens.Write("Deep", R"({"root": )" + deep + "}");
    ScreenLibrary library(screens.Root());

    // Wide has to load alone, or the failure of Copies would not prove that the included trees are
    // added up.
    ASSERT_NO_THROW(library.Instantiate("Wide"));
    const std::string tooMany = FailureOf(library, "Copies");
    // The location is the node that went over the bound, inside the prefab's own file. The rest of
    // the message leads back to the entry that included it.
    EXPECT_NE(tooMany.find("screens/Wide.json: root.children["), std::string::npos) << tooMany;
    EXPECT_NE(tooMany.find("nodes, its prefabs' included (in the prefab that screens/Copies.json includes at root.children["),
              std::string::npos)
        << tooMany;
    const std::string tooDeep = FailureOf(library, "Deep");
    EXPECT_NE(tooDeep.find("screens/Leaf.json: root.children[0]: nodes nest deeper than"), std::string::npos) << tooDeep;
}

TEST(ScreenPrefabTest, OutlineAndFlippableComponents) {
    auto root = ScreenBuilder::Build(json::Parse(R"({"root": {"name": "R", "widgets": [
        {"type": "outline", "color": "#FF000080", "width": 3, "enabled": false},
        {"type": "flippable", "horizontal": true}]}})"),
                                     "screens/R.json");
    // A disabled widget is still found by GetComponent; only its Enabled flag differs.
    const auto* outline = root->GetComponent<Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->Enabled());
    EXPECT_FLOAT_EQ(outline->Width, 3.0f);
    // Eight hex digits are red, green, blue and alpha, and 0x80 is 128.
    EXPECT_EQ(outline->EffectColor, Color::FromBytes(255, 0, 0, 128));
    const auto* flippable = root->GetComponent<Flippable>();
    ASSERT_NE(flippable, nullptr);
    EXPECT_TRUE(flippable->horizontal());
    EXPECT_FALSE(flippable->vertical());

    // In turn: a negative width, a width above the limit, a member that outlines do not have, and
    // a number where a flag is expected.
    for (const char* bad : {R"({"type": "outline", "width": -1})", R"({"type": "outline", "width": 1000})",
                            R"({"type": "outline", "size": 2})", R"({"type": "flippable", "horizontal": 1})"}) {
        EXPECT_THROW(ScreenBuilder::Build(json::Parse(std::string(R"({"root": {"name": "R", "widgets": [)") + bad + "]}}"),
                                          "screens/R.json"),
                     AssetException)
            << bad;
    }
}

// With both flags set, the top-left corner of the rect goes to the bottom-right one.
TEST(ScreenPrefabTest, AFlippableMirrorsAboutTheRectsCentre) {
    Flippable flippable;
    flippable.horizontal(true);
    flippable.vertical(true);
    // The rect spans x -50 to 50 and y -20 to 20, so its centre is the origin and mirroring just
    // negates a coordinate: {10, 0} becomes {-10, 0}.
    const Rect rect{-50, -20, 100, 40};
    std::array<Vector2, 2> vertices{Vector2{-50, 20}, Vector2{10, 0}};
    flippable.ModifyMesh(vertices, rect);
    EXPECT_EQ(vertices[0], (Vector2{50, -20}));
    EXPECT_EQ(vertices[1], (Vector2{-10, 0}));
    flippable.vertical(false);
    // ModifyMesh changes the vertices in place, so this pass starts from the mirrored ones. With
    // only the horizontal flag left, {50, -20} becomes {-50, -20}.
    flippable.ModifyMesh(vertices, rect);
    EXPECT_EQ(vertices[0], (Vector2{-50, -20}));
}

}  // namespace
}  // namespace tindrel::ui
