/*
 * Checks what DrawList::Build makes of a UI scene, and what Tessellate makes of a single draw
 * command. The draw-list tests each start from a fresh RenderFixture, change its nodes, build a
 * list and look at the commands' order, source node, bounds, clip, tint or text. The geometry
 * tests do without a scene: they pass a hand-made 100 x 100 command to Tessellate and measure the
 * triangles by area, extent or colour. A change to the tree is followed by another build before
 * its effect is checked. Coordinates start at the lower-left corner, with y pointing up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Geometry.h"
#include "platform/ui/anim/ParticleComponent.h"
#include "platform/ui/widgets/Flippable.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Outline.h"
#include "tests/platform/render/RenderFixture.h"

namespace tindrel::render {
namespace {

using testing::RenderFixture;

// Names the source node of each command in draw order, so one comparison covers both what is drawn
// and what lies over what. The suffix tells a text command from a shape of the same node, which
// matters when one node yields both, as a placeholder does with "Red" and "Red:text".
std::vector<std::string> Drawn(const DrawList& list) {
    std::vector<std::string> names;
    for (const auto& command : list.Commands()) {
        names.push_back(command.Source->Name() + (command.Kind == DrawKind::Text ? ":text" : ""));
    }
    return names;
}

// Returns the first command of that name, so for a node with several commands it is the one drawn
// lowest. The reference points into the list: with a temporary, as in Of(BuildOf(fixture), ...),
// it is valid only until the end of the full expression, and anything kept longer has to be
// copied. Throwing makes an absent command fail the test.
const DrawCommand& Of(const DrawList& list, const std::string& name) {
    for (const auto& command : list.Commands()) {
        if (command.Source->Name() == name) return command;
    }
    throw std::runtime_error("nothing drawn for " + name);
}

// Uses the same 400 x 300 the fixture gives its canvases, so layout units and screen pixels
// coincide. The commands' Source pointers lead to nodes the fixture owns, so the fixture has to
// outlive the list.
DrawList BuildOf(RenderFixture& fixture) {
    DrawList list;
    list.Build(fixture.scene, fixture.sprites, fixture.fonts, {RenderFixture::Width, RenderFixture::Height});
    return list;
}

TEST(DrawListTest, CanvasesDrawInSortingOrderAndNodesDepthFirstSkippingHiddenOnes) {
    RenderFixture fixture;
    // The mask hides its own graphic, the inactive node draws nothing, the
    // front canvas comes last although it was added first.
    EXPECT_EQ(Drawn(BuildOf(fixture)),
              (std::vector<std::string>{"Red", "Blue", "Green", "Label:text", "Yellow"}));

    // Four changes with separate effects: the disabled image drops Red's own command, the inactive
    // Faded takes Blue with it, the first sibling is drawn before the rest of its canvas, and
    // order -1 puts the front canvas below the back one at 0.
    fixture.Back->Find("Red")->GetComponent<ui::Image>()->SetEnabled(false);
    fixture.Back->Find("Faded")->SetActive(false);
    fixture.Back->Find("Label")->SetAsFirstSibling();
    fixture.Front->GetComponent<ui::Canvas>()->SortingOrder = -1;
    EXPECT_EQ(Drawn(BuildOf(fixture)), (std::vector<std::string>{"Yellow", "Label:text", "Green"}));

    // The destroyed root is not taken out of the scene by hand; the next build has to cope with
    // that and draw the other canvas alone.
    fixture.Back->DestroyImmediate();
    EXPECT_EQ(Drawn(BuildOf(fixture)), (std::vector<std::string>{"Yellow"}));
}

TEST(DrawListTest, CornersAreScreenPixelsAndMasksClipTheirSubtree) {
    RenderFixture fixture;
    const DrawList list = BuildOf(fixture);
    const DrawCommand& red = Of(list, "Red");
    EXPECT_EQ(red.Bounds(), (ui::Rect{50, 100, 100, 100}));
    // With no mask above the node, the clip is the whole screen.
    EXPECT_EQ(red.Clip, (ui::Rect{0, 0, 400, 300}));
    const DrawCommand& green = Of(list, "Green");
    // Bounds are not cut to the clip. Green is centred on (200, 40) and reaches down to 40 - 100 =
    // -60, while its clip is the mask's rectangle, starting at 200 - 50 = 150 and 40 - 20 = 20.
    EXPECT_EQ(green.Bounds(), (ui::Rect{100, -60, 200, 200}));
    EXPECT_EQ(green.Clip, (ui::Rect{150, 20, 100, 40}));

    // A mask inside a mask clips to the overlap; one outside it hides everything below.
    ui::Node& inner = RenderFixture::Place(fixture.Back->Find("Clip/Green")->AddChild("Inner"), {0, 0}, {300, 300});
    // Inner is centred on Green's lower-left corner (100, -60) and covers (-50, -210) to (250,
    // 90). That contains Clip's whole rectangle, so the overlap is the rectangle unchanged. Deep
    // sits around (100, -60), outside the clip, and still gets a command: an empty overlap hides
    // nodes, not their position.
    inner.AddComponent<ui::Mask>();
    RenderFixture::Box(inner, "Deep", {150, 150}, {10, 10});
    EXPECT_EQ(Of(BuildOf(fixture), "Deep").Clip, (ui::Rect{150, 20, 100, 40}));
    // Moves Inner's centre to (-400, -560), so its right edge is at -250 and it shares nothing
    // with Clip.
    inner.Transform().AnchoredPosition = {-500, -500};
    const auto names = Drawn(BuildOf(fixture));
    EXPECT_EQ(std::count(names.begin(), names.end(), "Deep"), 0);
}

TEST(DrawListTest, CanvasGroupsMultiplyTheirAlphaDownTheTree) {
    RenderFixture fixture;
    EXPECT_FLOAT_EQ(Of(BuildOf(fixture), "Blue").Tint.a, 0.5f);
    ui::Node& blue = *fixture.Back->Find("Faded/Blue");
    // A group also applies to the node it sits on: 0.5 from Faded, 0.5 from Blue's own group and
    // 0.8 from the image's tint give 0.2.
    blue.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    blue.GetComponent<ui::Image>()->TintColor.a = 0.8f;
    EXPECT_FLOAT_EQ(Of(BuildOf(fixture), "Blue").Tint.a, 0.2f);

    // A disabled group drops out of the product, leaving 0.5 * 0.8 = 0.4.
    blue.GetComponent<ui::CanvasGroup>()->SetEnabled(false);
    EXPECT_FLOAT_EQ(Of(BuildOf(fixture), "Blue").Tint.a, 0.4f);
    // At zero alpha the node yields no command at all, rather than an invisible one.
    fixture.Back->Find("Faded")->GetComponent<ui::CanvasGroup>()->SetAlpha(0.0f);
    const auto names = Drawn(BuildOf(fixture));
    EXPECT_EQ(std::count(names.begin(), names.end(), "Blue"), 0);
}

TEST(DrawListTest, AMissingSpriteOrFontDrawsAPlaceholderAndIsLoggedOnce) {
    core::LogCapture log;
    RenderFixture fixture;
    fixture.Back->Find("Red")->GetComponent<ui::Image>()->Sprite = "fx/nowhere";
    fixture.Back->Find("Label")->GetComponent<ui::Text>()->Font = "NoSuchFont";
    // Each build meets the same two missing names again, so logging on every frame would give
    // counts of 3 below.
    for (int frame = 0; frame < 3; ++frame) {
        const DrawList list = BuildOf(fixture);
        const DrawCommand& red = Of(list, "Red");
        ASSERT_NE(red.Art, nullptr);
        EXPECT_TRUE(red.Art->IsPlaceholder);
        EXPECT_TRUE(Of(list, "Label").Font->IsPlaceholder);
        // The placeholder's "?" is drawn as a label over it.
        EXPECT_EQ(Drawn(list).at(1), "Red:text");
    }
    std::size_t sprite = 0, font = 0;
    for (const auto& line : log.Lines()) {
        // The comparison adds 1 or 0, so a line counts once however often it holds the name.
        sprite += line.find("fx/nowhere") != std::string::npos;
        font += line.find("NoSuchFont") != std::string::npos;
    }
    EXPECT_EQ(sprite, 1u);
    EXPECT_EQ(font, 1u);
}

TEST(DrawListTest, TextSizeFollowsTheCanvasScale) {
    RenderFixture fixture;
    // The scale is set on the node itself: 40 * 2 = 80 font pixels. The 300 x 60 rectangle grows
    // around its centre (200, 260) to 600 x 120, which puts its left edge at -100, off the screen,
    // and its bottom at 200. The bounds are those of the node's rectangle, not of the letters.
    fixture.Back->Find("Label")->Transform().LocalScale = {2.0f, 2.0f, 1.0f};
    const DrawList list = BuildOf(fixture);
    const DrawCommand& text = Of(list, "Label");
    EXPECT_EQ(text.Value, "Tindrel");
    EXPECT_FLOAT_EQ(text.FontPixels, 80.0f);
    EXPECT_EQ(text.Bounds(), (ui::Rect{-100, 200, 600, 120}));
}

// Sums a triangle list, three vertices to a triangle, at half the absolute cross product of two
// edges. The absolute value makes the winding irrelevant, and overlapping triangles count twice,
// which the outline test relies on when it expects 10000 + 6400.
float Area(const std::vector<Vertex>& vertices) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const ui::Vector2 a = vertices[i].Position, b = vertices[i + 1].Position, c = vertices[i + 2].Position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// The side of 100 makes shares easy to read: an amount of 0.3 should cover an area of 3000.
// Corners run lower-left, upper-left, upper-right, lower-right, the order the mirror test's
// indices follow too.
DrawCommand Square(float amount, ui::FillMethod method, int origin) {
    DrawCommand command;
    command.Corners = {ui::Vector2{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    command.Filled = true;
    command.FillAmount = amount;
    command.Method = method;
    command.FillOrigin = origin;
    return command;
}

// A highlight's outline: four bands of its colour around the rect, drawn
// over the node's own widgets and under its children; switched off, nothing.
TEST(DrawListTest, AnOutlineDrawsABorderAroundItsNodesRect) {
    RenderFixture fixture;
    ui::Node& red = *fixture.Back->Find("Red");
    RenderFixture::Box(red, "Child", {50, 50}, {10, 10});
    auto& outline = red.AddComponent<ui::Outline>();
    outline.Width = 4.0f;
    outline.EffectColor = ui::Color::FromBytes(0, 0, 255);

    DrawList list = BuildOf(fixture);
    std::vector<ui::Rect> bands;
    std::vector<std::string> order;
    for (const auto& command : list.Commands()) {
        if (command.Source != &red && command.Source->Name() != "Child") continue;
        order.push_back(command.Source->Name());
        // Red's image has art because it names a sprite, and the bands have none, which tells the
        // two apart.
        if (command.Source == &red && command.Art == nullptr) {
            bands.push_back(command.Bounds());
            EXPECT_EQ(command.Tint, outline.EffectColor);
        }
    }
    // One image, four bands, then the child. The bands lie outside the rectangle: the lower and
    // upper ones are 100 + 2 * 4 = 108 wide and take the corners, and the side ones are only 100
    // high, so no corner is painted twice.
    EXPECT_EQ(order, (std::vector<std::string>{"Red", "Red", "Red", "Red", "Red", "Child"}));
    // Red covers (50, 100) to (150, 200) on screen.
    EXPECT_EQ(bands, (std::vector<ui::Rect>{{46, 96, 108, 4}, {46, 200, 108, 4}, {46, 100, 4, 100}, {150, 100, 4, 100}}));

    outline.SetEnabled(false);
    order.clear();
    list = BuildOf(fixture);
    for (const auto& command : list.Commands()) {
        if (command.Source == &red) order.push_back(command.Source->Name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Red"}));
}

// Live particles are squares of their size and colour round the emitter at the
// node's pivot, over the node's widgets and under its children, faded by the
// groups above; a stopped effect draws nothing.
TEST(DrawListTest, LiveParticlesDrawAsSquaresInTheNodesSpace) {
    RenderFixture fixture;
    ui::Node& blue = *fixture.Back->Find("Faded/Blue");
    RenderFixture::Box(blue, "Child", {50, 50}, {10, 10});
    // Whatever could make the result vary is switched off: there is no steady emission, just one
    // burst of three at time 0, no speed, so the particles stay at the pivot, and an end alpha of
    // 1, so age does not fade them. Zeroing the green channel shows that the start colour reaches
    // the tint.
    ui::ParticleSettings settings;
    settings.Looping = false;
    settings.RateOverTime = 0.0f;
    settings.Bursts = {{0.0f, 3}};
    settings.StartSpeed = 0.0f;
    settings.StartSize = 10.0f;
    settings.StartLifetime = 1.0f;
    settings.EndAlpha = 1.0f;
    settings.StartColor[1] = 0.0f;
    auto& particles = blue.AddComponent<ui::ParticleComponent>(settings);

    auto drawnBy = [&](const DrawList& list) {
        std::vector<std::string> order;
        for (const auto& command : list.Commands()) {
            if (command.Source == &blue || command.Source->Name() == "Child") order.push_back(command.Source->Name());
        }
        return order;
    };
    // Adding the component draws nothing by itself; the system has to be played first.
    EXPECT_EQ(drawnBy(BuildOf(fixture)), (std::vector<std::string>{"Blue", "Child"}));

    particles.System().Play();
    // By 0.1 s the burst has fired, and the particles are still well within their lifetime of 1 s.
    particles.System().Update(0.1f);
    DrawList list = BuildOf(fixture);
    EXPECT_EQ(drawnBy(list), (std::vector<std::string>{"Blue", "Blue", "Blue", "Blue", "Child"}));
    int squares = 0;
    for (const auto& command : list.Commands()) {
        if (command.Source != &blue || command.Art != nullptr) continue;
        ++squares;
        // Blue's pivot is its centre, (300, 150) on screen.
        EXPECT_EQ(command.Bounds(), (ui::Rect{295, 145, 10, 10}));
        // Faded's group is the only source of transparency here.
        EXPECT_FLOAT_EQ(command.Tint.a, 0.5f);
        EXPECT_FLOAT_EQ(command.Tint.g, 0.0f);
    }
    EXPECT_EQ(squares, 3);

    // The particles had 0.9 s left to live, so their absence shows that this stop removes them at
    // once.
    particles.System().Stop(true, true);
    EXPECT_EQ(drawnBy(BuildOf(fixture)), (std::vector<std::string>{"Blue", "Child"}));
}

TEST(DrawListTest, AFlippableMirrorsItsNodesShapes) {
    RenderFixture fixture;
    ui::Node& red = *fixture.Back->Find("Red");
    // Copied by value, as the list these corners come from is gone at the end of the statement.
    const auto plain = Of(BuildOf(fixture), "Red").Corners;
    auto& flippable = red.AddComponent<ui::Flippable>();

    flippable.horizontal(true);
    auto corners = Of(BuildOf(fixture), "Red").Corners;
    // Left and right trade places within the corner order: index 0 now holds the lower-right
    // corner and index 1 the upper-right.
    EXPECT_EQ(corners[0], plain[3]);
    EXPECT_EQ(corners[1], plain[2]);

    // Both flags: the top-left corner is drawn at the bottom-right.
    flippable.vertical(true);
    corners = Of(BuildOf(fixture), "Red").Corners;
    EXPECT_EQ(corners[1], plain[3]);
    EXPECT_EQ(corners[0], plain[2]);
    // Mirroring happens about the rectangle's own centre, so the corners trade places and the
    // covered area stays put.
    EXPECT_EQ(Of(BuildOf(fixture), "Red").Bounds(), (ui::Rect{50, 100, 100, 100}));

    // The mirrored geometry is what the renderer fills: a horizontal gradient runs the other way.
    flippable.vertical(false);
    std::vector<Vertex> mirrored;
    Tessellate(Of(BuildOf(fixture), "Red"), mirrored);
    // Calling front() on an empty vector is undefined, so the test has to stop here if there are
    // no vertices.
    ASSERT_FALSE(mirrored.empty());
    EXPECT_EQ(mirrored.front().Position, plain[3]);
}

TEST(GeometryTest, FilledImagesCoverTheirShareAndGrowFromTheirOrigin) {
    struct Case {
        ui::FillMethod Method;
        int Origin;
        float Amount;
        ui::Rect Bounds;
    };
    // The share is checked by area and the origin by extent, since neither is enough alone.
    // Radial360 at 0.75 touches all four sides like a full image, and only its area of 7500 gives
    // it away. Horizontal at 0.3 covers 3000 from either side, and only the left edge, 0 or 70,
    // tells the origins apart. Radial90 at 0.5 stops on the diagonal, so half the area still spans
    // the whole square.
    const Case cases[] = {
        {ui::FillMethod::Horizontal, 0, 0.3f, {0, 0, 30, 100}},
        {ui::FillMethod::Horizontal, 1, 0.3f, {70, 0, 30, 100}},
        {ui::FillMethod::Vertical, 0, 0.7f, {0, 0, 100, 70}},
        {ui::FillMethod::Vertical, 1, 0.7f, {0, 30, 100, 70}},
        // Clockwise from the bottom: the lower-left quarter.
        {ui::FillMethod::Radial360, 0, 0.25f, {0, 0, 50, 50}},
        {ui::FillMethod::Radial360, 0, 0.75f, {0, 0, 100, 100}},
        {ui::FillMethod::Radial180, 0, 0.5f, {0, 0, 50, 100}},
        {ui::FillMethod::Radial90, 0, 0.5f, {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Method) * 10 + c.Origin);
        std::vector<Vertex> vertices;
        Tessellate(Square(c.Amount, c.Method, c.Origin), vertices);
        EXPECT_NEAR(Area(vertices), 10000.0f * c.Amount, 1.0f);
        // The extremes start far beyond the square, so an empty mesh fails the checks below
        // instead of passing as a zero extent.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const auto& v : vertices) {
            left = std::min(left, v.Position.x);
            right = std::max(right, v.Position.x);
            bottom = std::min(bottom, v.Position.y);
            top = std::max(top, v.Position.y);
        }
        EXPECT_NEAR(left, c.Bounds.x, 0.01f);
        EXPECT_NEAR(bottom, c.Bounds.y, 0.01f);
        EXPECT_NEAR(right - left, c.Bounds.width, 0.01f);
        EXPECT_NEAR(top - bottom, c.Bounds.height, 0.01f);
    }
}

TEST(GeometryTest, ShapesKeepTheirAreaOutlinesAndGradients) {
    ui::SpriteArt art;
    art.Shape = ui::SpriteShape::Ellipse;
    DrawCommand command = Square(1.0f, ui::FillMethod::Horizontal, 0);
    // The command holds a pointer, so the later changes to art reach it without setting it again.
    command.Art = &art;
    std::vector<Vertex> vertices;
    Tessellate(command, vertices);
    // A circle of radius 50 has an area of about 7854; the tolerance of 40 leaves room for
    // straight edges standing in for the curve.
    EXPECT_NEAR(Area(vertices), 3.14159f * 2500.0f, 40.0f);

    art.Shape = ui::SpriteShape::Rect;
    art.Fill = ui::Color::White();
    art.FillEnd = ui::Color::Black();
    art.Gradient = ui::SpriteGradient::Vertical;
    art.Outline = ui::Color::FromBytes(255, 0, 0);
    art.OutlineWidth = 10.0f;
    command.Tint = {1.0f, 1.0f, 1.0f, 0.5f};
    vertices.clear();
    Tessellate(command, vertices);
    // The outline's full square, then the fill inset by the outline.
    EXPECT_NEAR(Area(vertices), 10000.0f + 6400.0f, 1.0f);
    // The first six vertices are the outline's two triangles. The fill spans y from 10 to 90 and
    // its red runs from 0.1 to 0.9, because the gradient is measured over the full height and not
    // over the inset.
    for (std::size_t i = 6; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // Top white, bottom black, across the whole sprite.
        EXPECT_NEAR(v.Color.r, v.Position.y / 100.0f, 0.001f);
        EXPECT_FLOAT_EQ(v.Color.a, 0.5f);
    }
    EXPECT_EQ(vertices[0].Color, (ui::Color{1.0f, 0.0f, 0.0f, 0.5f}));
}

// A ring: the outline of a see-through fill is drawn as a band, so whatever
// lies inside shows through.
TEST(GeometryTest, AnOutlineAroundASeeThroughFillIsABand) {
    struct Case {
        ui::SpriteShape Shape;
        float CornerRadius;
        float BandArea;
    };
    // Each area is the outer shape less the same shape inset by 10. For the rounded one, 0.05 of
    // the side is a radius of 5, so the four outer corners take (4 - pi) * 25, about 21.5, off the
    // 3600. The inset exceeds that radius, which leaves the inner corners square.
    const Case cases[] = {
        {ui::SpriteShape::Ellipse, 0.0f, 3.14159f * (2500.0f - 1600.0f)},
        {ui::SpriteShape::Rect, 0.0f, 10000.0f - 6400.0f},
        {ui::SpriteShape::RoundedRect, 0.05f, 10000.0f - 6400.0f - (4.0f - 3.14159f) * 25.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Shape));
        ui::SpriteArt art;
        art.Shape = c.Shape;
        art.CornerRadius = c.CornerRadius;
        art.Fill = {0.0f, 0.0f, 0.0f, 0.0f};
        art.Outline = ui::Color::FromBytes(255, 213, 79);
        art.OutlineWidth = 10.0f;
        DrawCommand command = Square(1.0f, ui::FillMethod::Horizontal, 0);
        command.Art = &art;
        std::vector<Vertex> vertices;
        Tessellate(command, vertices);
        std::vector<Vertex> seen;
        // Triangles of the transparent fill, if there are any, are left out by the alpha of their
        // first vertex. An outline drawn as a whole square would give 10000 here instead of 3600.
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
            if (vertices[i].Color.a > 0.0f) seen.insert(seen.end(), vertices.begin() + i, vertices.begin() + i + 3);
        }
        EXPECT_NEAR(Area(seen), c.BandArea, c.BandArea * 0.02f);
    }
}

// Takes one field through empty, focused, composing, password and blurred. Each state builds on
// the one before, so the steps cannot be reordered. Text and input field share a node, which is
// therefore both the text component and the command's source.
TEST(DrawListTest, TheFocusedFieldsTextCarriesItsCompositionMaskedAsTheFieldIs) {
    RenderFixture fixture;
    ui::Node& node = RenderFixture::Place(fixture.Front->AddChild("Field"), {200, 250}, {300, 30});
    node.AddComponent<ui::Text>().FontSize = 20;
    auto& field = node.AddComponent<ui::InputField>();
    field.TextComponent = node.weak_from_this();
    // Built in place: the edited text's command points into the list's own storage.
    DrawList list;
    const auto rebuild = [&] {
        list.Build(fixture.scene, fixture.sprites, fixture.fonts, {RenderFixture::Width, RenderFixture::Height});
    };
    rebuild();
    EXPECT_EQ(list.Edited(), nullptr);
    for (const auto& command : list.Commands()) EXPECT_NE(command.Source, &node) << "an empty field out of focus draws nothing";

    field.Focus();
    rebuild();
    ASSERT_NE(list.Edited(), nullptr) << "an empty field in focus still draws its caret";
    EXPECT_EQ(list.Edited()->Value, "");

    field.SetTextWithoutNotify("ab");
    field.SetComposition("\xE6\x97\xA5x");
    rebuild();
    ASSERT_NE(list.Edited(), nullptr);
    EXPECT_EQ(list.Edited()->Value, "ab\xE6\x97\xA5x");
    // The composition starts right after the two letters of "ab".
    EXPECT_EQ(list.Edited()->ComposedFrom, 2u);

    field.ContentType = ui::InputContentType::Password;
    field.Refresh();
    rebuild();
    ASSERT_NE(list.Edited(), nullptr);
    // The unmasked value has six bytes but four characters, so masking by byte would give six
    // stars.
    EXPECT_EQ(list.Edited()->Value, "****") << "one star a character, the composition's too";

    // The text "ab" is still there after the blur, so the field keeps a command, only no longer
    // one marked as edited.
    field.Blur();
    rebuild();
    EXPECT_EQ(list.Edited(), nullptr);
    EXPECT_FALSE(Of(list, "Field").Editing);
}

}  // namespace
}  // namespace tindrel::render
