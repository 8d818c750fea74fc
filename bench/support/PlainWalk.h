#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/scene/Placement.h"
#include "platform/ui/scene/UiScene.h"

namespace tindrel::bench {

// The anchor of a draw list: the walk every draw list must make, the tree
// depth first, each active node placed and its screen corners written into
// one command, with no widgets read.
inline void PlainWalk(const ui::Node& node, const ui::Placement& placement, const ui::Canvas& canvas,
                      std::vector<render::DrawCommand>& out) {
    if (!node.ActiveSelf()) return;
    render::DrawCommand command;
    command.Source = &node;
    const ui::Rect& local = placement.LocalRect;
    const ui::Vector2 corners[4] = {local.Min(), {local.x, local.y + local.height}, local.Max(),
                                    {local.x + local.width, local.y}};
    for (std::size_t i = 0; i < 4; ++i) {
        const ui::Vector2 world = placement.World.Apply(corners[i]);
        command.Corners[i] = canvas.WorldToScreenPoint({world.x, world.y, 0.0f});
    }
    out.push_back(command);
    for (const auto& child : node.Children()) PlainWalk(*child, child->PlaceUnder(placement), canvas, out);
}

// The same over every canvas of a scene, in drawing order; `canvases` is scratch space.
inline void PlainWalk(const ui::UiScene& scene, std::vector<ui::Canvas*>& canvases,
                      std::vector<render::DrawCommand>& out) {
    out.clear();
    scene.CanvasesInDrawOrder(canvases);
    for (const ui::Canvas* canvas : canvases) {
        const ui::Node& root = canvas->GetNode();
        PlainWalk(root, root.Place(), *canvas, out);
    }
}

}  // namespace tindrel::bench
