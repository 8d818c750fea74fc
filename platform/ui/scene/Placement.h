#pragma once

#include "platform/ui/scene/Affine2.h"
#include "platform/ui/scene/Rect.h"

namespace tindrel::ui {

// A node's place in the world, worked out from its ancestors: the map from its
// own space into world space and its rect in its own space. Walks over the tree
// (raycasts, draw lists, layouts) pass it down from parent to child so that
// each node costs one step, whatever its depth.
struct Placement {
    Affine2 World;
    Rect LocalRect;
};

}  // namespace tindrel::ui
