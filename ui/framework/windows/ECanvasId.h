#pragma once

namespace tindrel {

// The bound UI canvases of a scene.
enum class ECanvasId {
    // The main UI canvas, parent of the screen views.
    Ui = 0,
    // A second canvas from the same template, for world-to-canvas conversions.
    CoordinatesConversion = 1,
};

}  // namespace tindrel
