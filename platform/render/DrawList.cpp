/*
 * Flattens the canvases of a UI scene into one list of draw commands, kept in the order they are
 * added. Build visits the canvases in draw order, and Walk goes down each node tree, handing alpha
 * and the clip rectangle to the children by value. A node fills one base command with its source,
 * clip and screen corners, and its images, texts, particles and outline bands start as copies of
 * it. The commands hold plain pointers to nodes, sprite art and fonts, which must outlive their
 * use.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/anim/ParticleComponent.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/scene/Placement.h"
#include "platform/ui/scene/UiScene.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Flippable.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/widgets/Outline.h"
#include "platform/ui/widgets/Text.h"

namespace tindrel::render {

namespace {

// Sprite labels take this share of the shorter side.
constexpr float LabelShare = 0.6f;

float Distance(ui::Vector2 a, ui::Vector2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Lower-left, upper-left, upper-right, lower-right.
std::array<ui::Vector2, 4> Corners(const ui::Rect& rect) {
    // Walk relies on this order: corners 0 and 1 span the height, 0 and 3 the width. A rect at
    // (10, 20) sized 30 by 40 gives (10, 20), (10, 60), (40, 60), (40, 20).
    return {rect.Min(), ui::Vector2{rect.x, rect.y + rect.height}, rect.Max(), ui::Vector2{rect.x + rect.width, rect.y}};
}

// Each corner is mapped on its own, so a rotated node keeps its slanted shape instead of becoming
// an upright box.
void ToScreen(const std::array<ui::Vector2, 4>& local, const ui::Placement& placement, const ui::Canvas& canvas,
              std::array<ui::Vector2, 4>& screen) {
    for (std::size_t i = 0; i < local.size(); ++i) {
        const ui::Vector2 world = placement.World.Apply(local[i]);
        screen[i] = canvas.WorldToScreenPoint({world.x, world.y, 0.0f});
    }
}

ui::Color Faded(ui::Color color, float alpha) {
    color.a *= alpha;
    return color;
}

}  // namespace

// The upright box around the corners, whatever their order, so flipped corners still give a width
// and height of zero or more. A diamond through (0, 5), (5, 10), (10, 5) and (5, 0) gives 10 by 10
// at the origin.
ui::Rect DrawCommand::Bounds() const {
    float left = Corners[0].x, right = Corners[0].x, bottom = Corners[0].y, top = Corners[0].y;
    for (const auto& corner : Corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return {left, bottom, right - left, top - bottom};
}

void DrawList::Build(const ui::UiScene& scene, const ui::SpriteCatalogue& sprites, const ui::FontCatalogue& fonts,
                     ui::Vector2 screenSize) {
    _sprites = &sprites;
    _fonts = &fonts;
    _screen = screenSize;
    _commands.clear();
    _editedAt = NoEdited;
    // These two shared pointers keep the field and its text node alive for the whole walk, while
    // the members hold only raw pointers to them.
    const std::shared_ptr<ui::InputField> focused = ui::InputField::Focused();
    const std::shared_ptr<ui::Node> focusedText = focused ? focused->TextComponent.lock() : nullptr;
    _edited = focused.get();
    _editedText = focusedText.get();
    scene.CanvasesInDrawOrder(_canvases);
    const ui::Rect screen{0.0f, 0.0f, screenSize.x, screenSize.y};
    for (const ui::Canvas* canvas : _canvases) {
        const ui::Node& root = canvas->GetNode();
        Walk(root, root.Place(), *canvas, 1.0f, screen);
    }
    // Cleared before the shared pointers above go out of scope, so no raw pointer is left over
    // between builds.
    _edited = nullptr;
    _editedText = nullptr;
}

// An index stays right while later commands are appended. Any index at or past the end reads as no
// edited text.
const DrawCommand* DrawList::Edited() const { return _editedAt < _commands.size() ? &_commands[_editedAt] : nullptr; }

void DrawList::Walk(const ui::Node& node, const ui::Placement& placement, const ui::Canvas& canvas, float alpha,
                    ui::Rect clip) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    const ui::Mask* mask = nullptr;
    const ui::Outline* outline = nullptr;
    const ui::Flippable* flippable = nullptr;
    const ui::ParticleComponent* particles = nullptr;
    // A first pass over the components, because a mask, flip or group also affects graphics listed
    // before it. Several groups on one node multiply together; of each other kind the last enabled
    // one counts.
    for (const auto& component : node.Components()) {
        if (!component->Enabled()) continue;
        if (auto* group = ui::ComponentAs<ui::CanvasGroup>(component.get())) alpha *= group->Alpha();
        if (auto* found = ui::ComponentAs<ui::Mask>(component.get())) mask = found;
        if (auto* found = ui::ComponentAs<ui::Outline>(component.get())) outline = found;
        if (auto* found = ui::ComponentAs<ui::Flippable>(component.get())) flippable = found;
        if (auto* found = ui::ComponentAs<ui::ParticleComponent>(component.get())) particles = found;
    }
    // Alpha only multiplies downwards: nothing below a faded-out group shows.
    if (alpha <= 0.0f) return;

    DrawCommand base;
    base.Source = &node;
    base.Clip = clip;
    const ui::Rect& local = placement.LocalRect;
    std::array<ui::Vector2, 4> corners = Corners(local);
    // Done in the node's own space, before its placement is applied, so rotation and scale act on
    // the changed corners.
    if (flippable != nullptr) flippable->ModifyMesh(corners, local);
    ToScreen(corners, placement, canvas, base.Corners);
    // Screen pixels per unit of the node's own space, for text sizes.
    const float pixelScale = local.height > 0.0f ? Distance(base.Corners[0], base.Corners[1]) / local.height : 1.0f;
    // A hidden mask graphic drops only the node's images and texts; its particles, outline and
    // children still go on.
    const bool drawsOwn = mask == nullptr || mask->ShowMaskGraphic;

    for (const auto& component : node.Components()) {
        if (!component->Enabled() || !drawsOwn) continue;
        if (auto* image = ui::ComponentAs<ui::Image>(component.get())) {
            DrawCommand shape = base;
            shape.Tint = Faded(image->TintColor, alpha);
            if (shape.Tint.a <= 0.0f) continue;
            if (!image->Sprite.empty()) shape.Art = &_sprites->Get(image->Sprite);
            shape.Filled = image->Type == ui::ImageType::Filled;
            shape.Method = image->Method;
            // The fill amount counts only for filled images, so the zero test below can't drop one
            // of another type.
            shape.FillAmount = shape.Filled ? image->FillAmount() : 1.0f;
            shape.FillOrigin = image->FillOrigin;
            shape.FillClockwise = image->FillClockwise;
            if (shape.FillAmount <= 0.0f) continue;
            _commands.push_back(shape);
            if (shape.Art != nullptr && !shape.Art->Label.empty()) {
                // Measured on screen, so the label follows the node's scale: an image of 100 by 50
                // pixels gets a label of 50 * 0.6 = 30 pixels.
                const float side = std::min(Distance(base.Corners[0], base.Corners[1]),
                                            Distance(base.Corners[0], base.Corners[3]));
                ui::Color color = shape.Art->LabelColor;
                color.r *= image->TintColor.r;
                color.g *= image->TintColor.g;
                color.b *= image->TintColor.b;
                // Tint.a already includes the inherited alpha. With a label alpha of 1, an image
                // alpha of 0.5 and an inherited 0.5, the label gets 0.25.
                color.a *= shape.Tint.a;
                AddText(base, shape.Art->Label, _fonts->Get(""), side * LabelShare, ui::Alignment::MiddleCenter,
                        color);
            }
        } else if (auto* text = ui::ComponentAs<ui::Text>(component.get())) {
            // Tested before the empty check below, so a focused field with no text still gets a
            // command to carry the editing state.
            if (&node == _editedText) {
                AddEditedText(base, *text, static_cast<float>(text->FontSize) * pixelScale, Faded(text->TintColor, alpha));
                continue;
            }
            if (text->Value.empty()) continue;
            // A node 40 units high that covers 80 pixels has a pixelScale of 2, so font size 18
            // becomes 36 pixels.
            AddText(base, text->Value, _fonts->Get(text->Font), static_cast<float>(text->FontSize) * pixelScale,
                    text->Align, Faded(text->TintColor, alpha));
        }
    }

    if (particles != nullptr) AddParticles(base, particles->System(), placement, canvas, alpha);
    if (outline != nullptr) AddOutline(base, local, *outline, placement, canvas, alpha);

    if (ui::ClipsChildren(node)) {
        // Narrowed only after the node's own commands were made, so those keep the parent's clip.
        // A rotated node clips its children to its upright box, and an empty overlap skips the
        // whole subtree.
        clip = ui::Rect::Intersect(clip, base.Bounds());
        if (clip.width <= 0.0f || clip.height <= 0.0f) return;
    }
    for (const auto& child : node.Children()) Walk(*child, child->PlaceUnder(placement), canvas, alpha, clip);
}

void DrawList::AddOutline(const DrawCommand& base, const ui::Rect& rect, const ui::Outline& outline,
                          const ui::Placement& placement, const ui::Canvas& canvas, float alpha) {
    const float width = outline.Width;
    const ui::Color tint = Faded(outline.EffectColor, alpha);
    if (width <= 0.0f || tint.a <= 0.0f) return;
    // Four bands outside the rect: the bottom and top ones span the corners.
    const ui::Rect bands[4] = {
        {rect.x - width, rect.y - width, rect.width + 2.0f * width, width},
        {rect.x - width, rect.y + rect.height, rect.width + 2.0f * width, width},
        {rect.x - width, rect.y, width, rect.height},
        {rect.x + rect.width, rect.y, width, rect.height},
    };
    // The bands meet without overlapping, so a translucent tint isn't laid down twice at the
    // corners. For a 100 by 50 rect at the origin and width 2, the bottom band is 104 by 2 from
    // (-2, -2) and the left one 2 by 50 from (-2, 0).
    for (const ui::Rect& band : bands) {
        DrawCommand shape = base;
        shape.Kind = DrawKind::Shape;
        shape.Tint = tint;
        ToScreen(Corners(band), placement, canvas, shape.Corners);
        _commands.push_back(shape);
    }
}

void DrawList::AddParticles(const DrawCommand& base, const ui::ParticleSystem& system, const ui::Placement& placement,
                            const ui::Canvas& canvas, float alpha) {
    for (const ui::Particle& particle : system.Particles()) {
        const float half = particle.Size * 0.5f;
        DrawCommand shape = base;
        shape.Kind = DrawKind::Shape;
        shape.Tint = Faded({particle.Color[0], particle.Color[1], particle.Color[2], particle.Color[3]}, alpha);
        if (half <= 0.0f || shape.Tint.a <= 0.0f) continue;
        // X and Y are the particle's centre in the node's space: size 8 at (10, 20) covers 6 to 14
        // across and 16 to 24 up.
        ToScreen(Corners({particle.X - half, particle.Y - half, particle.Size, particle.Size}), placement, canvas,
                 shape.Corners);
        _commands.push_back(shape);
    }
}

void DrawList::AddText(const DrawCommand& shape, std::string_view value, const ui::FontFace& font, float pixels,
                       ui::Alignment align, ui::Color color) {
    // May add nothing, so a caller that goes on to change the new command must first check that
    // there is one.
    if (color.a <= 0.0f || pixels < 1.0f) return;
    DrawCommand text = shape;
    text.Kind = DrawKind::Text;
    text.Tint = color;
    text.Value = value;
    text.Font = &font;
    text.FontPixels = pixels;
    text.Align = align;
    _commands.push_back(text);
}

void DrawList::AddEditedText(const DrawCommand& shape, const ui::Text& text, float pixels, ui::Color color) {
    _composed.assign(text.Value);
    // Taken before the composition is appended, so it marks where that part starts: after a value
    // of size 5, ComposedFrom is 5.
    const std::size_t from = _composed.size();
    _edited->AppendCompositionDisplayText(_composed);
    const std::size_t before = _commands.size();
    AddText(shape, _composed, _fonts->Get(text.Font), pixels, text.Align, color);
    // Without this check, back() would mark some earlier command as edited, or read an empty list.
    // _editedText also stays set, so another text on the node can still take the caret.
    if (_commands.size() == before) return;
    _editedAt = _commands.size() - 1;
    _commands.back().Editing = true;
    _commands.back().ComposedFrom = from;
    // One caret: a second text on the same node draws as any other.
    _editedText = nullptr;
}

}  // namespace tindrel::render
