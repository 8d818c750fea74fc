/*
 * Keeps a scene's canvases under integer keys and shares their ownership until Dispose takes them
 * off the stage and destroys them. Adding does not put a canvas on the stage; it must have been
 * made there first.
 */
#include "ui/framework/stage/SceneCanvases.h"

#include <string>
#include <utility>

#include "platform/core/Throw.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

SceneCanvases::SceneCanvases(std::shared_ptr<UiStage> stage) : _stage(std::move(stage)) {}

void SceneCanvases::Add(int key, std::shared_ptr<ui::Node> canvas) {
    if (!canvas) core::ThrowArgumentNullException("canvas");
    // On a duplicate key emplace leaves the first canvas in place, and the call throws.
    if (!_canvases.emplace(key, std::move(canvas)).second) {
        core::ThrowInvalidOperationException("[SceneCanvases] A canvas is already kept under " + std::to_string(key));
    }
}

std::shared_ptr<ui::Node> SceneCanvases::CanvasHandle(int key) const {
    const auto it = _canvases.find(key);
    if (it == _canvases.end()) core::ThrowKeyNotFoundException("[SceneCanvases] No canvas under " + std::to_string(key));
    return it->second;
}

// The temporary handle ends here; the map's own pointer keeps the node alive behind the reference.
ui::Node& SceneCanvases::Canvas(int key) const { return *CanvasHandle(key); }

void SceneCanvases::Dispose() {
    for (auto& [key, canvas] : _canvases) {
        // RemoveCanvas looks up the raycaster on the node, so it comes before the node is
        // destroyed.
        _stage->RemoveCanvas(*canvas);
        canvas->DestroyImmediate();
    }
    _canvases.clear();
}

}  // namespace tindrel
