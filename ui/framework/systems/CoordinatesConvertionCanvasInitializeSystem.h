#pragma once

#include <memory>

#include "ecs/bootstrap/InstallAttribute.h"
#include "platform/di/Inject.h"
#include "platform/ecs/IInitializeSystem.h"
#include "platform/ui/camera/ICamera.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/windows/ECanvasId.h"

namespace tindrel {

// Lays the coordinate-conversion canvas over the UI camera, so that screen
// and world points convert through that camera.
class CoordinatesConvertionCanvasInitializeSystem final : public ecs::IInitializeSystem {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 100,
                                              "CoordinatesConvertionCanvasInitializeSystem"};
    using Deps = di::Inject<ui::IUiCamera, di::WithId<ui::Node, ECanvasId::CoordinatesConversion>>;

    CoordinatesConvertionCanvasInitializeSystem(std::shared_ptr<ui::IUiCamera> camera, std::shared_ptr<ui::Node> canvas);

    void Initialize() override;

private:
    std::shared_ptr<ui::IUiCamera> _camera;
    std::shared_ptr<ui::Node> _canvas;
};

}  // namespace tindrel
