/*
 * Turns a shape command into a list of coloured screen triangles. Tessellate builds convex
 * polygons in a unit square, where sizes are fractions of the node's rect, and a Mapping carries
 * them to screen pixels. An outline, where there is one, is appended first and the fill after it,
 * so the fill lies on top when the triangles are drawn in order. EmitFilled cuts a polygon to the
 * fill amount with half-planes before Emit splits it into triangles. Both the cutting and the
 * splitting depend on the polygons being convex.
 */
#include "platform/render/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tindrel::render {

namespace {

using ui::Vector2;

// The largest shape is the 40-point ellipse. Cutting a convex polygon with a line adds at most one
// point net, and a wedge is cut twice, so 42 points is the most these shapes reach.
constexpr std::size_t MaxPoints = 96;
constexpr int EllipseSegments = 40;
constexpr int CornerSegments = 6;
constexpr float Pi = std::numbers::pi_v<float>;

// A convex polygon in the sprite's unit square (u right, v up).
struct Polygon {
    std::array<Vector2, MaxPoints> Points{};
    std::size_t Count = 0;
    void Add(Vector2 p) {
        // Points past the capacity are dropped silently, so a shape with more segments needs
        // MaxPoints raised with it.
        if (Count < MaxPoints) Points[Count++] = p;
    }
};

// Points run counter-clockwise for each shape, and their number depends on the shape and on
// whether it has rounded corners, not on its size. EmitBand relies on this to pair the outer and
// inner edges by index.
Polygon ShapeIn(ui::SpriteShape shape, Vector2 min, Vector2 max, Vector2 radius) {
    Polygon out;
    const Vector2 centre = (min + max) * 0.5f;
    const Vector2 half = (max - min) * 0.5f;
    switch (shape) {
        case ui::SpriteShape::Ellipse:
            for (int i = 0; i < EllipseSegments; ++i) {
                const float angle = 2.0f * Pi * static_cast<float>(i) / EllipseSegments;
                out.Add({centre.x + half.x * std::cos(angle), centre.y + half.y * std::sin(angle)});
            }
            return out;
        case ui::SpriteShape::Diamond:
            out.Add({centre.x, min.y});
            out.Add({max.x, centre.y});
            out.Add({centre.x, max.y});
            out.Add({min.x, centre.y});
            return out;
        case ui::SpriteShape::RoundedRect:
            if (radius.x > 0.0f && radius.y > 0.0f) {
                // The radius stops at half the side, otherwise the arc centres would pass each
                // other and the outline would cross itself.
                const Vector2 r{std::min(radius.x, half.x), std::min(radius.y, half.y)};
                const Vector2 centres[4] = {{max.x - r.x, min.y + r.y}, {max.x - r.x, max.y - r.y},
                                            {min.x + r.x, max.y - r.y}, {min.x + r.x, min.y + r.y}};
                for (int corner = 0; corner < 4; ++corner) {
                    for (int i = 0; i <= CornerSegments; ++i) {
                        // Corner 0 is the lower right and turns from -90 to 0 degrees, corner 1
                        // the upper right from 0 to 90, and so on. With both ends included, each
                        // corner gives 7 points and the whole shape 28.
                        const float angle = (static_cast<float>(corner) - 1.0f + static_cast<float>(i) / CornerSegments) * Pi * 0.5f;
                        out.Add({centres[corner].x + r.x * std::cos(angle), centres[corner].y + r.y * std::sin(angle)});
                    }
                }
                return out;
            }
            [[fallthrough]];
        case ui::SpriteShape::Rect:
            break;
    }
    out.Add(min);
    out.Add({max.x, min.y});
    out.Add(max);
    out.Add({min.x, max.y});
    return out;
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Keeps the part where Cross(direction, p - through) * side >= 0.
void ClipHalfPlane(Polygon& polygon, Vector2 through, Vector2 direction, float side) {
    // Walks the edges and keeps the inside points plus the spot where an edge crosses the line. An
    // empty polygon stays empty.
    Polygon out;
    for (std::size_t i = 0; i < polygon.Count; ++i) {
        const Vector2 a = polygon.Points[i];
        const Vector2 b = polygon.Points[(i + 1) % polygon.Count];
        const float da = Cross(direction, a - through) * side;
        const float db = Cross(direction, b - through) * side;
        if (da >= 0.0f) out.Add(a);
        // The distances on the two sides have different signs, so the divisor is not zero. With da
        // = 3 and db = -1 the crossing lies 3 / 4 of the way from a to b.
        if ((da >= 0.0f) != (db >= 0.0f)) out.Add(a + (b - a) * (da / (da - db)));
    }
    polygon = out;
}

Vector2 Direction(float degrees) {
    const float radians = degrees * Pi / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

// Maps the unit square to the screen by one corner and two edge vectors, so rotated, skewed and
// mirrored rects need no special handling.
struct Mapping {
    Vector2 Origin, U, V;
    Vector2 Apply(Vector2 uv) const { return Origin + U * uv.x + V * uv.y; }
};

ui::Color Multiply(ui::Color a, ui::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

ui::Color Mix(ui::Color a, ui::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A colour that may vary over the whole unit square. Since it is read at a point's own position,
// cutting a shape does not shift its gradient: a fill inset to v = 0.1 starts there with a tenth
// of From mixed into To.
struct Paint {
    ui::Color From, To;
    ui::SpriteGradient Gradient = ui::SpriteGradient::None;
    ui::Color At(Vector2 uv) const {
        switch (Gradient) {
            // From is the top colour: v = 1 gives From and v = 0 gives To.
            case ui::SpriteGradient::Vertical: return Mix(To, From, std::clamp(uv.y, 0.0f, 1.0f));
            case ui::SpriteGradient::Horizontal: return Mix(From, To, std::clamp(uv.x, 0.0f, 1.0f));
            case ui::SpriteGradient::None: break;
        }
        return From;
    }
};

void Emit(const Polygon& polygon, const Mapping& map, const Paint& paint, ui::Color tint, std::vector<Vertex>& out) {
    // Cuts can leave fewer than three points, which enclose no area.
    if (polygon.Count < 3) return;
    auto vertex = [&](Vector2 uv) { return Vertex{map.Apply(uv), Multiply(paint.At(uv), tint)}; };
    // A fan around point 0 covers a convex polygon exactly, with Count - 2 triangles.
    for (std::size_t i = 1; i + 1 < polygon.Count; ++i) {
        out.push_back(vertex(polygon.Points[0]));
        out.push_back(vertex(polygon.Points[i]));
        out.push_back(vertex(polygon.Points[i + 1]));
    }
}

// The radial fills' centre and the angle range they sweep, in degrees.
struct Sweep {
    Vector2 Centre;
    float Start = 0.0f;
    float Span = 360.0f;
};

Sweep RadialSweep(ui::FillMethod method, int origin) {
    // Wraps any origin into 0 to 3, negative ones too: 5 becomes 1 and -1 becomes 3.
    const int at = ((origin % 4) + 4) % 4;
    switch (method) {
        case ui::FillMethod::Radial90: {
            // Corners counted counter-clockwise from the lower left.
            const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            return {corners[at], 90.0f * static_cast<float>(at), 90.0f};
        }
        case ui::FillMethod::Radial180: {
            // Edge middles counter-clockwise from the bottom.
            const Vector2 edges[4] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
            return {edges[at], 90.0f * static_cast<float>(at), 180.0f};
        }
        // These sweeps go round the middle. Origin 0 begins at -90 degrees, straight down, and
        // each further origin begins a quarter turn counter-clockwise.
        default: return {{0.5f, 0.5f}, -90.0f + 90.0f * static_cast<float>(at), 360.0f};
    }
}

// Emits the part of `shape` that the fill amount shows.
void EmitFilled(const Polygon& shape, const DrawCommand& command, const Mapping& map, const Paint& paint,
                std::vector<Vertex>& out) {
    const float amount = std::clamp(command.FillAmount, 0.0f, 1.0f);
    if (!command.Filled || amount >= 1.0f) {
        Emit(shape, map, paint, command.Tint, out);
        return;
    }
    if (command.Method == ui::FillMethod::Horizontal || command.Method == ui::FillMethod::Vertical) {
        Polygon part = shape;
        const bool horizontal = command.Method == ui::FillMethod::Horizontal;
        const bool fromStart = command.FillOrigin == 0;
        // An origin other than 0 fills from the right or the top. An amount of 0.25 then puts the
        // edge at 0.75 and keeps the part from 0.75 to 1.
        const float edge = fromStart ? amount : 1.0f - amount;
        const Vector2 through = horizontal ? Vector2{edge, 0.0f} : Vector2{0.0f, edge};
        const Vector2 along = horizontal ? Vector2{0.0f, 1.0f} : Vector2{1.0f, 0.0f};
        // Left of "up" is u < edge; right of "right" is v < edge.
        ClipHalfPlane(part, through, along, (horizontal ? 1.0f : -1.0f) * (fromStart ? 1.0f : -1.0f));
        Emit(part, map, paint, command.Tint, out);
        return;
    }
    const Sweep sweep = RadialSweep(command.Method, command.FillOrigin);
    // For a full-circle sweep with origin 0 and amount 0.25 the span is 90 degrees.
    // Counter-clockwise it covers -90 to 0, the lower right quarter; clockwise it covers 180 to
    // 270, the lower left one.
    float span = sweep.Span * amount;
    // Counter-clockwise fills start at the range's first edge, clockwise ones at its last.
    float from = command.FillClockwise ? sweep.Start + sweep.Span - span : sweep.Start;
    // Two half-planes can bound a wedge of at most 180 degrees, so a wider span is drawn in steps,
    // each cut afresh from the whole shape: 270 degrees becomes 180 and then 90.
    while (span > 0.0f) {
        const float step = std::min(span, 180.0f);
        Polygon wedge = shape;
        ClipHalfPlane(wedge, sweep.Centre, Direction(from), 1.0f);
        ClipHalfPlane(wedge, sweep.Centre, Direction(from + step), -1.0f);
        Emit(wedge, map, paint, command.Tint, out);
        from += step;
        span -= step;
    }
}

// The end colour counts just when a gradient uses it. The tint's alpha is not considered here.
bool FillIsOpaque(const ui::SpriteArt& art) {
    return art.Fill.a >= 1.0f && (art.Gradient == ui::SpriteGradient::None || art.FillEnd.a >= 1.0f);
}

bool IsPartlyFilled(const DrawCommand& command) { return command.Filled && command.FillAmount < 1.0f; }

// The corner radius inside an inset edge. A rounded outer edge keeps a
// rounded inner one, however small, so that both edges have as many points.
Vector2 InnerRadius(ui::SpriteShape shape, Vector2 radius, Vector2 inset) {
    // An inset wider than the radius would make it negative, so it stops at zero.
    Vector2 inner{std::max(0.0f, radius.x - inset.x), std::max(0.0f, radius.y - inset.y)};
    if (shape == ui::SpriteShape::RoundedRect && radius.x > 0.0f && radius.y > 0.0f) {
        inner = {std::max(inner.x, 1e-4f), std::max(inner.y, 1e-4f)};
    }
    return inner;
}

// The ring between two edges of one shape, point by point.
void EmitBand(const Polygon& outer, const Polygon& inner, const Mapping& map, ui::Color color,
              std::vector<Vertex>& out) {
    // Edges that do not match in point count cannot be paired, so nothing is drawn for them.
    if (outer.Count < 3 || outer.Count != inner.Count) return;
    for (std::size_t i = 0; i < outer.Count; ++i) {
        const std::size_t j = (i + 1) % outer.Count;
        const Vertex a{map.Apply(outer.Points[i]), color};
        const Vertex b{map.Apply(outer.Points[j]), color};
        const Vertex c{map.Apply(inner.Points[j]), color};
        const Vertex d{map.Apply(inner.Points[i]), color};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

}  // namespace

void Tessellate(const DrawCommand& command, std::vector<Vertex>& out) {
    if (command.Kind != DrawKind::Shape) return;
    const Mapping map{command.Corners[0], command.Corners[3] - command.Corners[0],
                      command.Corners[1] - command.Corners[0]};
    // Lengths are taken along the edges, so a rotated node keeps its true size in pixels.
    const float width = std::hypot(map.U.x, map.U.y);
    const float height = std::hypot(map.V.x, map.V.y);
    // A collapsed rect has nothing to draw, and the sizes are divisors below.
    if (width <= 0.0f || height <= 0.0f) return;
    if (command.Art == nullptr) {
        // White times the tint is the tint itself.
        EmitFilled(ShapeIn(ui::SpriteShape::Rect, {0, 0}, {1, 1}, {}), command, map, {ui::Color::White(), {}, {}},
                   out);
        return;
    }
    const ui::SpriteArt& art = *command.Art;
    // The radius is a fraction of the shorter side. On a 200 by 100 rect, 0.25 gives 25 pixels, or
    // 0.125 by 0.25 in the unit square, which becomes round again once mapped.
    const float radius = art.CornerRadius * std::min(width, height);
    const Vector2 radiusUv{radius / width, radius / height};
    Vector2 min{0, 0}, max{1, 1};
    if (art.OutlineWidth > 0.0f && art.Outline.a > 0.0f) {
        const Vector2 inset{art.OutlineWidth / width, art.OutlineWidth / height};
        // The band ignores the fill amount, so a partly filled image takes the other branch, where
        // the outline is cut too. The last two tests need an inset below one half on both axes, or
        // there is no inner edge.
        const bool band = !FillIsOpaque(art) && !IsPartlyFilled(command) && 1.0f - inset.x > inset.x &&
                          1.0f - inset.y > inset.y;
        if (band) {
            // A see-through fill must not show the outline's colour through it:
            // only the band between the outer and the inner edge is drawn.
            EmitBand(ShapeIn(art.Shape, min, max, radiusUv),
                     ShapeIn(art.Shape, inset, Vector2{1, 1} - inset, InnerRadius(art.Shape, radiusUv, inset)), map,
                     Multiply(art.Outline, command.Tint), out);
        } else {
            EmitFilled(ShapeIn(art.Shape, min, max, radiusUv), command, map, {art.Outline, art.Outline, {}}, out);
        }
        min = inset;
        max = Vector2{1, 1} - inset;
        // An outline this thick leaves no room for a fill: 60 pixels on a 100 pixel side would put
        // the inner edges at 0.6 and 0.4.
        if (max.x <= min.x || max.y <= min.y) return;
    }
    // Without an outline min is still zero, so the corners are not shrunk.
    const Vector2 innerRadius = InnerRadius(art.Shape, radiusUv, min);
    EmitFilled(ShapeIn(art.Shape, min, max, innerRadius), command, map, {art.Fill, art.FillEnd, art.Gradient}, out);
}

}  // namespace tindrel::render
