/*
 * Builds the game and UI cameras from one template, so both get the same size, position and
 * projection and differ only in view type and node name.
 */
#include "ui/framework/stage/ScreenCameras.h"

#include "platform/ui/camera/ACameraView.h"
#include "platform/ui/scene/Camera.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

namespace {

template <class TView, class TInterface>
std::shared_ptr<TInterface> MakeCamera(const char* name) {
    auto camera = std::make_shared<ui::Camera>();
    camera->PixelSize = UiStage::ReferenceSize;
    // Half the height: 1280 gives 640, and centred on (360, 640) the view spans 0 to 720 by 0 to
    // 1280.
    camera->OrthographicSize = UiStage::ReferenceSize.y * 0.5f;
    camera->Position = {UiStage::ReferenceSize.x * 0.5f, UiStage::ReferenceSize.y * 0.5f, -10.0f};
    auto node = ui::Node::Create(name);
    auto& view = node->AddComponent<TView>(camera);
    // The aliasing constructor points the handle at the view but makes it own the node.
    return std::shared_ptr<TInterface>(node, &view);
}

}  // namespace

std::shared_ptr<ui::IGameCamera> MakeGameCamera() { return MakeCamera<ui::GameCameraView, ui::IGameCamera>("GameCamera"); }

std::shared_ptr<ui::IUiCamera> MakeUiCamera() { return MakeCamera<ui::UiCameraView, ui::IUiCamera>("UiCamera"); }

}  // namespace tindrel
