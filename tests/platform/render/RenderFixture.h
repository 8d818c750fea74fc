/*
 * Builds a small UI scene in memory whose layout the draw-list tests know to the pixel. The
 * constructor loads sprite definitions from inline JSON, fills the two canvas trees through Place,
 * Stretch and Box, and adds both roots to the scene at the end. Images refer to sprites by name,
 * and the catalogues go to the draw list together with the scene, so a test can change a name
 * after construction and see the effect in its next build.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/json/JsonText.h"
#include "platform/ui/art/FontCatalogue.h"
#include "platform/ui/art/SpriteCatalogue.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/scene/UiScene.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/widgets/Text.h"

namespace tindrel::testing {

// A small scene of 400 x 300 pixels whose pixels are known:
//   back canvas (order 0): red 100x100 at (100,150); blue at (300,150) in a
//   group of alpha 0.5; a 100x40 mask at (200,40) over a green 200x200 square;
//   a white text at the top; an inactive black square over everything.
//   front canvas (order 5, added first): yellow 40x40 at (100,150).
struct RenderFixture {
    static constexpr float Width = 400.0f;
    static constexpr float Height = 300.0f;

    RenderFixture() : Front(MakeCanvas("Front", 5)), Back(MakeCanvas("Back", 0)) {
        sprites.Load(json::Parse(R"({"sprites": {
            "fx/red": {"shape": "rect", "fill": "#FF0000"},
            "fx/blue": {"shape": "rect", "fill": "#0000FF"},
            "fx/green": {"shape": "rect", "fill": "#00FF00"},
            "fx/ramp": {"shape": "rect", "fill": "#FFFFFF", "fillEnd": "#000000", "gradient": "vertical"}}})"),
                     "fixture/sprites.json");
        Box(*Front, "Yellow", {100, 150}, {40, 40}).TintColor = ui::Color::FromBytes(255, 255, 0);
        Box(*Back, "Red", {100, 150}, {100, 100}).Sprite = "fx/red";
        ui::Node& faded = Back->AddChild("Faded");
        Stretch(faded);
        faded.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
        Box(faded, "Blue", {300, 150}, {100, 100}).Sprite = "fx/blue";
        // Clip covers (150, 20) to (250, 60). Green's centre is given from Clip's lower-left
        // corner, so (50, 20) lands on (200, 40), and its 200 x 200 sticks out on every side for
        // the mask to cut.
        ui::Node& clip = Place(Back->AddChild("Clip"), {200, 40}, {100, 40});
        clip.AddComponent<ui::Mask>().ShowMaskGraphic = false;
        clip.AddComponent<ui::Image>();
        Box(clip, "Green", {50, 20}, {200, 200}).Sprite = "fx/green";
        ui::Node& label = Place(Back->AddChild("Label"), {200, 260}, {300, 60});
        auto& text = label.AddComponent<ui::Text>();
        text.Value = "Tindrel";
        text.FontSize = 40;
        text.TintColor = ui::Color::White();
        // Added last and stretched over the canvas, this node would turn up at the end of Back's
        // drawing if inactive nodes were not skipped.
        ui::Node& hidden = Back->AddChild("Hidden");
        Stretch(hidden);
        hidden.AddComponent<ui::Image>().TintColor = ui::Color::Black();
        hidden.SetActive(false);
        scene.AddRoot(Front);
        scene.AddRoot(Back);
    }

    // Static, as the constructor's initialiser list calls it before the object is complete. The
    // screen size has to match the one the tests pass to Build.
    static std::shared_ptr<ui::Node> MakeCanvas(std::string name, int order) {
        auto root = ui::Node::Create(std::move(name));
        auto& canvas = root->AddComponent<ui::Canvas>();
        canvas.SortingOrder = order;
        canvas.SetScreenSize({Width, Height});
        return root;
    }

    // Fixed size, its centre at `centre` from the parent's lower-left corner.
    static ui::Node& Place(ui::Node& node, ui::Vector2 centre, ui::Vector2 size) {
        auto& t = node.Transform();
        // With both anchors on one point, the size delta is the size itself. The position applies
        // to the pivot, so the centring relies on nodes keeping their default, central pivot.
        t.AnchorMin = t.AnchorMax = {0.0f, 0.0f};
        t.SizeDelta = size;
        t.AnchoredPosition = centre;
        return node;
    }
    // Gives the node its parent's size, so coordinates inside it stay those of the parent: Blue at
    // (300, 150) in Faded is at (300, 150) on screen.
    static void Stretch(ui::Node& node) {
        auto& t = node.Transform();
        t.AnchorMin = {0.0f, 0.0f};
        t.AnchorMax = {1.0f, 1.0f};
        t.SizeDelta = {0.0f, 0.0f};
    }
    static ui::Image& Box(ui::Node& parent, std::string name, ui::Vector2 centre, ui::Vector2 size) {
        return Place(parent.AddChild(std::move(name)), centre, size).AddComponent<ui::Image>();
    }

    ui::SpriteCatalogue sprites;
    ui::FontCatalogue fonts;
    ui::UiScene scene;
    std::shared_ptr<ui::Node> Front;
    std::shared_ptr<ui::Node> Back;
};

}  // namespace tindrel::testing
