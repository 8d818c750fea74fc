#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "ui/framework/helpers/ICanvasUtility.h"

namespace tindrel::ui {
class Node;
}

namespace tindrel {

class SceneCanvases;

// Conversions into the scene's main UI canvas (the one under ECanvasId::Ui).
class CanvasUtility final : public ICanvasUtility {
public:
    using Interfaces = di::Types<ICanvasUtility>;
    using Deps = di::Inject<SceneCanvases>;

    explicit CanvasUtility(std::shared_ptr<SceneCanvases> canvases);

    // The inverse of the canvas's transform (position, rotation and scale);
    // z is measured from the canvas's own z.
    ui::Vector3 WorldToCanvasPoint(ui::Vector3 point) const override;

private:
    std::shared_ptr<ui::Node> _canvas;
};

}  // namespace tindrel
