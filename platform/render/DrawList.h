#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/art/FontCatalogue.h"
#include "platform/ui/art/SpriteArt.h"
#include "platform/ui/art/SpriteCatalogue.h"
#include "platform/ui/scene/Color.h"
#include "platform/ui/scene/Rect.h"
#include "platform/ui/scene/Vector2.h"
#include "platform/ui/widgets/Alignment.h"
#include "platform/ui/widgets/Image.h"

namespace tindrel::ui {
class Canvas;
class InputField;
class Node;
class Outline;
class ParticleSystem;
class Text;
class UiScene;
struct Placement;
}  // namespace tindrel::ui

namespace tindrel::render {

enum class DrawKind { Shape = 0, Text = 1 };

// One thing to draw, in screen pixels (y upwards, origin at the lower left).
// The views into names and texts point into the scene graph and the catalogues,
// so a command is good until the tree or the catalogues next change.
struct DrawCommand {
    DrawKind Kind = DrawKind::Shape;
    const ui::Node* Source = nullptr;
    // The node's rect: lower-left, upper-left, upper-right, lower-right (where
    // a flippable mirrors the node, the mirror images of those corners).
    std::array<ui::Vector2, 4> Corners{};
    // Where drawing is allowed: the screen, cut down by every clipping ancestor.
    ui::Rect Clip;
    // The widget's colour with the canvas groups' alpha applied.
    ui::Color Tint = ui::Color::White();

    // Shape: the sprite's placeholder art (none: a plain rect of the tint).
    const ui::SpriteArt* Art = nullptr;
    bool Filled = false;
    ui::FillMethod Method = ui::FillMethod::Horizontal;
    float FillAmount = 1.0f;
    int FillOrigin = 0;
    bool FillClockwise = true;

    // Text: wrapped to the rect's width, placed by the alignment.
    std::string_view Value;
    const ui::FontFace* Font = nullptr;
    float FontPixels = 0.0f;
    ui::Alignment Align = ui::Alignment::MiddleCenter;
    // The text of the field being edited: drawn with a caret at its end, and
    // the input method's uncommitted text (from ComposedFrom on) underlined.
    bool Editing = false;
    std::size_t ComposedFrom = 0;

    ui::Rect Bounds() const;
};

// The frame's drawing, rebuilt from the scene graph every frame: canvases in
// drawing order, each tree depth first with a node's widgets before its
// children (later siblings over earlier ones). Inactive and destroyed nodes,
// disabled widgets and anything faded to nothing are left out; masks and scroll
// viewports clip their subtrees; canvas groups multiply their alpha down. An
// outline adds four plain bands around its node's rect after the node's own
// widgets; a particle component's live particles are plain squares of their
// size and colour in the node's own space, over the node's widgets; a flippable mirrors its node's shapes (its texts keep their glyphs).
// A sprite or font the catalogues lack draws their placeholder (the catalogue
// logs its name once). Building reuses its storage, so a warm frame allocates nothing.
// The focused field's text is composed in the list's own storage: a list moved
// or copied is built again before its commands are read.
class DrawList {
public:
    void Build(const ui::UiScene& scene, const ui::SpriteCatalogue& sprites, const ui::FontCatalogue& fonts,
               ui::Vector2 screenSize);

    const std::vector<DrawCommand>& Commands() const { return _commands; }
    // The focused field's text command, if the field's text is drawn.
    const DrawCommand* Edited() const;
    ui::Vector2 ScreenSize() const { return _screen; }

private:
    void Walk(const ui::Node& node, const ui::Placement& placement, const ui::Canvas& canvas, float alpha,
              ui::Rect clip);
    void AddOutline(const DrawCommand& base, const ui::Rect& rect, const ui::Outline& outline,
                    const ui::Placement& placement, const ui::Canvas& canvas, float alpha);
    void AddParticles(const DrawCommand& base, const ui::ParticleSystem& system, const ui::Placement& placement,
                      const ui::Canvas& canvas, float alpha);
    void AddText(const DrawCommand& shape, std::string_view value, const ui::FontFace& font, float pixels,
                 ui::Alignment align, ui::Color color);
    // What the focused field shows: its text (also when empty) and its composition.
    void AddEditedText(const DrawCommand& shape, const ui::Text& text, float pixels, ui::Color color);

    const ui::SpriteCatalogue* _sprites = nullptr;
    const ui::FontCatalogue* _fonts = nullptr;
    ui::Vector2 _screen;
    std::vector<DrawCommand> _commands;
    std::vector<ui::Canvas*> _canvases;
    // The focused field while a list is built, the node of its text, and the
    // text shown there with the composition after it.
    const ui::InputField* _edited = nullptr;
    const ui::Node* _editedText = nullptr;
    std::string _composed;
    static constexpr std::size_t NoEdited = static_cast<std::size_t>(-1);
    std::size_t _editedAt = NoEdited;
};

}  // namespace tindrel::render
