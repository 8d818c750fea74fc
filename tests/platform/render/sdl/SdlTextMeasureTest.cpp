// The renderer's text measure against what it draws: the block it measures
// is where the glyphs land, wrapped as drawn.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "tests/platform/render/RenderFixture.h"

namespace tindrel::render {
namespace {

using testing::RenderFixture;

// One white text on a black canvas of 400 x 300, its rect's top-left at (20, 280).
struct OneText {
    OneText(std::string value, ui::Vector2 size) : target(400, 300), renderer(target.Renderer()) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        root = RenderFixture::MakeCanvas("Canvas", 0);
        // Place takes the centre of the rect, so half the size is added to x and taken from y: a
        // size of 360 x 200 gives the centre (200, 180).
        ui::Node& node = RenderFixture::Place(root->AddChild("Text"), {20 + size.x / 2, 280 - size.y / 2}, size);
        text = &node.AddComponent<ui::Text>();
        text->Value = std::move(value);
        text->FontSize = 24;
        text->Align = ui::Alignment::UpperLeft;
        text->TintColor = ui::Color::White();
        scene.AddRoot(root);
        list.Build(scene, sprites, fonts, {400, 300});
    }

    // The scene holds a single text, so its command is the first; at() throws if the list came out
    // empty.
    const DrawCommand& Command() const { return list.Commands().at(0); }

    // The lowest row (counted down from the rect's top) with a lit pixel, -1 when none.
    int LowestLitRow() {
        renderer.DrawFrame(list);
        int lowest = -1;
        for (int y = 279; y >= 0; --y) {
            for (int x = 0; x < 400; ++x) {
                // Rows are visited from top to bottom, so the last assignment wins. y = 279 gives
                // 1 and y = 0 gives 280, which makes the result comparable with a measured height.
                if (target.PixelAt(x, y).r > 0.5f) lowest = 280 - y;
            }
        }
        return lowest;
    }

    ui::SpriteCatalogue sprites;
    ui::FontCatalogue fonts;
    ui::UiScene scene;
    std::shared_ptr<ui::Node> root;
    ui::Text* text = nullptr;
    DrawList list;
    SdlImageTarget target;
    SdlRenderer renderer;
};

TEST(SdlTextMeasureTest, AWrappedBlockIsWhereTheGlyphsAreDrawn) {
    OneText wide("one two three four", {360, 200});
    const TextExtent line = wide.renderer.MeasureText(wide.Command());
    ASSERT_TRUE(line.Measured);
    EXPECT_EQ(line.WrapWidth, 360);
    EXPECT_LE(line.Width, 360);

    OneText narrow("one two three four", {70, 200});
    const TextExtent block = narrow.renderer.MeasureText(narrow.Command());
    EXPECT_LE(block.Width, 70);
    // Four lines are expected, but only three line heights are demanded, so line spacing need not
    // match exactly.
    EXPECT_GE(block.Height, 3 * line.Height) << "four words in a rect that fits one a line";
    const int lowest = narrow.LowestLitRow();
    EXPECT_LE(lowest, block.Height);
    // With a line of 30 and a block of 120, the lowest lit row must lie from 91 to 120, within the
    // last line.
    EXPECT_GT(lowest, block.Height - line.Height) << "the last line is drawn at the measured block's foot";
}

TEST(SdlTextMeasureTest, AWordWiderThanTheRectIsReportedBesideTheWrappedBlock) {
    OneText fits("Merge", {200, 40});
    const TextExtent short_ = fits.renderer.MeasureText(fits.Command());
    EXPECT_LE(short_.WidestWord, 200);
    // A single word that fits is the whole block, so both widths agree.
    EXPECT_EQ(short_.WidestWord, short_.Width);

    OneText cut("Unbelievable", {50, 200});
    const TextExtent wide = cut.renderer.MeasureText(cut.Command());
    // The word's width is not cut to the wrap width of 50, which is how a caller can tell that it
    // does not fit.
    EXPECT_GT(wide.WidestWord, 50);
    EXPECT_GT(wide.WidestWord, short_.WidestWord);
}

TEST(SdlTextMeasureTest, AShapeMeasuresAsNothing) {
    OneText one("x", {100, 40});
    DrawCommand shape = one.Command();
    // The copy differs from a measurable text command only in its kind, so the kind alone decides.
    shape.Kind = DrawKind::Shape;
    EXPECT_FALSE(one.renderer.MeasureText(shape).Measured);
}

}  // namespace
}  // namespace tindrel::render
