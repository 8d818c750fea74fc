// The gallery's findings over small hand-built screens: each kind of fault
// is found on the node that has it, and its mended counterpart is clean.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/json/JsonText.h"
#include "platform/render/DrawList.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/ui/art/FontCatalogue.h"
#include "platform/ui/art/SpriteCatalogue.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/input/GraphicRaycaster.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/scene/UiScene.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/widgets/Text.h"
#include "tools/gallery/Findings.h"

namespace tindrel::gallery {
namespace {

// Canvas, render target and draw list share this size, and the rectangles in the cases are worked
// out against it.
constexpr float Width = 720.0f;
constexpr float Height = 1280.0f;

// Fixed size, its centre at `centre` from the parent's lower-left corner.
ui::Node& Place(ui::Node& node, ui::Vector2 centre, ui::Vector2 size) {
    auto& t = node.Transform();
    // Equal anchors keep the rect from stretching with its parent, so SizeDelta is the size
    // itself.
    t.AnchorMin = t.AnchorMax = {0.0f, 0.0f};
    t.SizeDelta = size;
    t.AnchoredPosition = centre;
    return node;
}

// A clean pop-up on a full screen: a background, a panel with a title and
// an Ok button with its caption.
struct Screen {
    Screen() : target(static_cast<int>(Width), static_cast<int>(Height)), renderer(target.Renderer()) {
        // The catalogue knows just these two sprites; a case gets a missing one by misspelling a
        // name.
        sprites.Load(json::Parse(R"({"sprites": {"ui/panel": {"shape": "rect", "fill": "#F4EBD9"},
                                                 "ui/button": {"shape": "rect", "fill": "#5CBF60"}}})"),
                     "test/sprites.json");
        root = ui::Node::Create("Canvas");
        root->AddComponent<ui::Canvas>().SetScreenSize({Width, Height});
        // Shares ownership of the root while pointing at the component, so the raycaster keeps its
        // node tree alive and is never deleted on its own.
        raycaster = std::shared_ptr<ui::GraphicRaycaster>(root, &root->AddComponent<ui::GraphicRaycaster>());
        events.AddRaycaster(raycaster);
        scene.AddRoot(root);

        background = &Place(root->AddChild("Background"), {360, 640}, {720, 1280});
        background->AddComponent<ui::Image>().TintColor = ui::Color::FromBytes(20, 30, 40);
        // Spans 60 to 660 across and 240 to 1040 up, so its children's positions count from (60,
        // 240) on the screen.
        panel = &Place(root->AddChild("Panel"), {360, 640}, {600, 800});
        panel->AddComponent<ui::Image>().Sprite = "ui/panel";
        title = &Place(panel->AddChild("Title"), {300, 700}, {500, 60});
        titleText = &Label(*title, "Welcome", "Ui.Title");
        // On the screen the button is centred at (360, 340) and spans 240 to 480 across and 300 to
        // 380 up, which the cover cases rely on.
        ok = &Place(panel->AddChild("Ok"), {300, 100}, {240, 80});
        ok->AddComponent<ui::Image>().Sprite = "ui/button";
        ok->AddComponent<ui::Button>();
        Label(Place(ok->AddChild("Caption"), {120, 40}, {200, 60}), "Ok", "Ui.Button.Ok");
    }

    static ui::Text& Label(ui::Node& node, std::string value, std::string key) {
        auto& text = node.AddComponent<ui::Text>();
        text.Value = std::move(value);
        text.LocalizationKey = std::move(key);
        text.Localization = ui::TextLocalization::Static;
        text.FontSize = 32;
        return text;
    }

    std::vector<Finding> Inspect() {
        // The list is built on each call, after the case has made its change, so the findings see
        // the changed tree.
        list.Build(scene, sprites, fonts, {Width, Height});
        renderer.DrawFrame(list);
        // Text is measured by the same renderer that draws it.
        Frame frame{list, events, [this](const render::DrawCommand& c) { return renderer.MeasureText(c); }};
        frame.MissingKeys = missingKeys;
        // An unset function is not copied over, so the frame keeps its own default; the same goes
        // for pressable.
        if (owns) frame.Owns = owns;
        if (pressable) frame.Pressable = pressable;
        return gallery::Inspect(frame);
    }

    ui::SpriteCatalogue sprites;
    ui::FontCatalogue fonts;
    ui::UiScene scene;
    ui::EventSystem events;
    std::shared_ptr<ui::Node> root;
    std::shared_ptr<ui::GraphicRaycaster> raycaster;
    ui::Node* background = nullptr;
    ui::Node* panel = nullptr;
    ui::Node* title = nullptr;
    ui::Text* titleText = nullptr;
    ui::Node* ok = nullptr;
    std::set<std::string, std::less<>> missingKeys;
    std::function<bool(const ui::Node&)> owns;
    std::function<bool(const ui::Node&)> pressable;
    // Must stay declared before the renderer, which is built from it: members are initialised in
    // declaration order and destroyed in reverse.
    render::SdlImageTarget target;
    render::SdlRenderer renderer;
    render::DrawList list;
};

// Change is applied to a fresh clean screen, and Expected must then be the complete list of
// findings.
struct Case {
    const char* What;
    std::function<void(Screen&)> Change;
    // The findings as kind and node path; none: clean.
    std::vector<std::pair<FindingKind, std::string>> Expected;
};

class FindingsTest : public ::testing::Test {
protected:
    // Set before a test body creates a Screen, because SDL reads the variable when its video
    // starts. The offscreen driver needs no display.
    FindingsTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

TEST_F(FindingsTest, EachFaultIsFoundOnItsNodeAndItsMendedFormIsClean) {
    const Case cases[] = {
        {"the clean screen", [](Screen&) {}, {}},
        {"a sentence taller than its rect",
         [](Screen& s) { s.titleText->Value = "Welcome back to the hangar, your cats have been racing all night"; },
         {{FindingKind::TextOverflow, "Canvas/Panel/Title"}}},
        {"the same sentence in a rect tall enough",
         [](Screen& s) {
             s.titleText->Value = "Welcome back to the hangar, your cats have been racing all night";
             // Same sentence and width as the case before; only the height grows, from 60 to 200.
             s.title->SetSize({500, 200});
         },
         {}},
        {"a word wider than its rect",
         [](Screen& s) {
             s.titleText->Value = "Congratulations";
             // A single word has no space to wrap at, so here the width of 120 is what fails.
             s.title->SetSize({120, 60});
         },
         {{FindingKind::TextOverflow, "Canvas/Panel/Title"}}},
        {"a sprite the catalogue lacks", [](Screen& s) { s.panel->GetComponent<ui::Image>()->Sprite = "ui/panle"; },
         {{FindingKind::MissingSprite, "Canvas/Panel"}}},
        {"a text showing its key", [](Screen& s) { s.titleText->Value = "Ui.Title"; },
         {{FindingKind::RawKey, "Canvas/Panel/Title"}}},
        {"a text whose key has no translation", [](Screen& s) { s.missingKeys.insert("Ui.Title"); },
         {{FindingKind::RawKey, "Canvas/Panel/Title"}}},
        {"a dynamic text left as its pattern",
         [](Screen& s) {
             // The pattern left in place is the fault, not the Dynamic mode: the next case is
             // Dynamic too, keeps "Welcome" and is clean.
             s.titleText->Localization = ui::TextLocalization::Dynamic;
             s.titleText->Value = "#12|Bob";
         },
         {{FindingKind::RawKey, "Canvas/Panel/Title"}}},
        {"the dynamic text filled", [](Screen& s) { s.titleText->Localization = ui::TextLocalization::Dynamic; }, {}},
        {"a panel reaching past the right edge", [](Screen& s) { s.panel->SetSize({800, 800}); },
         {{FindingKind::OffScreen, "Canvas/Panel"}}},
        {"the same overhang cut by a mask on screen",
         [](Screen& s) {
             // Spans 10 to 710 across, wholly on the 720 wide screen.
             ui::Node& clip = Place(s.root->AddChild("Clip"), {360, 1100}, {700, 200});
             clip.AddComponent<ui::Mask>().ShowMaskGraphic = false;
             clip.AddComponent<ui::Image>();
             // Spans 560 to 860 on the screen, 140 past the right edge, but the mask cuts it at
             // 710, so no part shows off screen.
             ui::Node& row = Place(clip.AddChild("Row"), {700, 100}, {300, 100});
             row.AddComponent<ui::Image>().Sprite = "ui/panel";
         },
         {}},
        {"a button under a later raycast target",
         [](Screen& s) {
             // Spans 150 to 450 up, over the whole button. Added to the root after the panel, it
             // lies above it and takes the hit first.
             ui::Node& cover = Place(s.root->AddChild("Cover"), {360, 300}, {720, 300});
             cover.AddComponent<ui::Image>().TintColor = ui::Color::FromBytes(0, 0, 0, 128);
         },
         {{FindingKind::CoveredButton, "Canvas/Panel/Ok"}}},
        {"the same cover taking no raycasts",
         [](Screen& s) {
             ui::Node& cover = Place(s.root->AddChild("Cover"), {360, 300}, {720, 300});
             auto& image = cover.AddComponent<ui::Image>();
             image.TintColor = ui::Color::FromBytes(0, 0, 0, 128);
             // The one difference from the case before: the cover is still drawn on top, but a tap
             // passes through to the button.
             image.RaycastTarget = false;
         },
         {}},
        {"a button a tutorial step holds back from taps, under a cover",
         [](Screen& s) {
             ui::Node& cover = Place(s.root->AddChild("Cover"), {360, 300}, {720, 300});
             cover.AddComponent<ui::Image>().TintColor = ui::Color::FromBytes(0, 0, 0, 128);
             // No button counts as pressable, so being covered is no fault.
             s.pressable = [](const ui::Node&) { return false; };
         },
         {}},
        {"the button the step lets through, under the same cover",
         [](Screen& s) {
             ui::Node& cover = Place(s.root->AddChild("Cover"), {360, 300}, {720, 300});
             cover.AddComponent<ui::Image>().TintColor = ui::Color::FromBytes(0, 0, 0, 128);
             // Ok alone counts as pressable, so the cover is a fault again. The screen is captured
             // by reference and outlives the Inspect call that uses this.
             s.pressable = [&s](const ui::Node& button) { return &button == s.ok; };
         },
         {{FindingKind::CoveredButton, "Canvas/Panel/Ok"}}},
        {"a background button under the judged window's backdrop",
         [](Screen& s) {
             ui::Node& popUp = Place(s.root->AddChild("PopUp"), {360, 640}, {720, 1280});
             popUp.AddComponent<ui::Image>().TintColor = ui::Color::FromBytes(0, 0, 0, 128);
             // The button lies under the pop-up but is neither it nor a child of it, so it is not
             // judged. The capture refers to the node in the tree, which outlives this lambda's
             // local reference.
             s.owns = [&popUp](const ui::Node& node) { return &node == &popUp || node.IsChildOf(popUp); };
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A new screen for each case, so no change carries over to the next.
        Screen screen;
        c.Change(screen);
        std::vector<std::pair<FindingKind, std::string>> found;
        for (const Finding& finding : screen.Inspect()) {
            found.emplace_back(finding.Kind, finding.Node);
            EXPECT_FALSE(finding.Detail.empty());
        }
        // Compares count and order too, so an extra finding on another node fails the case as a
        // missing one does.
        EXPECT_EQ(found, c.Expected);
    }
}

TEST_F(FindingsTest, AFindingReadsAsItsKindItsNodeAndWhy) {
    Screen screen;
    screen.titleText->Value = "Congratulations";
    screen.title->SetSize({120, 60});
    const auto found = screen.Inspect();
    // An assert rather than an expect, because front() below is undefined on an empty list.
    ASSERT_EQ(found.size(), 1u);
    const std::string line = Describe(found.front());
    // Finding the text at position 0 makes this a prefix test. The word's measured width comes
    // next and is left out, as it depends on the font.
    EXPECT_EQ(line.rfind("text overflows Canvas/Panel/Title: a word ", 0), 0u) << line;
    // The 120 is the rect width set above, so the message must name the limit that was broken.
    EXPECT_NE(line.find("px wide in a rect of 120"), std::string::npos) << line;
}

}  // namespace
}  // namespace tindrel::gallery
