#pragma once

#include <vector>

#include "platform/render/DrawList.h"

namespace tindrel::render {

struct Vertex {
    ui::Vector2 Position;
    ui::Color Color;
};

// Appends the triangles (three vertices each, in screen pixels) of a shape
// command: the sprite's shape in its outline colour, its fill (solid or
// gradient) inset by the outline, both cut to the image's fill amount and
// tinted. Text commands add nothing. Works on fixed scratch space, so it
// allocates only when `out` grows.
void Tessellate(const DrawCommand& command, std::vector<Vertex>& out);

}  // namespace tindrel::render
