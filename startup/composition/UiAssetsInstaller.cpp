#include "startup/composition/UiAssetsInstaller.h"

#include <memory>

#include "platform/di/Container.h"
#include "platform/ui/camera/ACameraView.h"
#include "platform/ui/scene/Camera.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/CustomGraphicRaycaster.h"
#include "ui/framework/windows/UiInputInstaller.h"

namespace tindrel {

namespace {

// The game world is laid out on the stage in screen pixels: both cameras look at
// the reference screen one to one, so world and screen points are the same.
std::shared_ptr<ui::Camera> ScreenCamera() {
    auto camera = std::make_shared<ui::Camera>();
    camera->PixelSize = UiStage::ReferenceSize;
    camera->OrthographicSize = UiStage::ReferenceSize.y * 0.5f;
    camera->Position = {UiStage::ReferenceSize.x * 0.5f, UiStage::ReferenceSize.y * 0.5f, -10.0f};
    return camera;
}

template <ECanvasId Id>
void BindCanvas(di::Container& container) {
    container.Bind<ui::Node>()
        .FromMethod([](di::Container& owner) { return owner.Resolve<SceneCanvases>()->CanvasHandle(static_cast<int>(Id)); })
        .AsSingle()
        .WithId(Id);
}

}  // namespace

void UiAssetsInstaller::InstallBindings(di::Container& container) {
    // Eager: the canvases are on the stage from the scene's start, before any view is made.
    container.Bind<SceneCanvases>()
        .FromMethod([](di::Container& owner) {
            auto stage = owner.Resolve<UiStage>();
            auto canvases = std::make_shared<SceneCanvases>(stage);
            canvases->Add(static_cast<int>(ECanvasId::Ui),
                          stage->AddCanvas<CustomGraphicRaycaster>("Canvas", CanvasSortingOrder));
            canvases->Add(NotificationsCanvasKey,
                          stage->AddCanvas("NotificationsCanvas", NotificationsCanvasSortingOrder));
            canvases->Add(static_cast<int>(ECanvasId::CoordinatesConversion),
                          stage->AddCanvas("CoordinatesConversionCanvas", CanvasSortingOrder));
            return canvases;
        })
        .AsSingle()
        .NonLazy();
    BindCanvas<ECanvasId::Ui>(container);
    BindCanvas<ECanvasId::CoordinatesConversion>(container);
    container.Bind<ui::IGameCamera>()
        .FromMethod([](di::Container&) {
            return std::static_pointer_cast<ui::IGameCamera>(std::make_shared<ui::GameCameraView>(ScreenCamera()));
        })
        .AsSingle();
    container.Bind<ui::IUiCamera>()
        .FromMethod([](di::Container&) {
            return std::static_pointer_cast<ui::IUiCamera>(std::make_shared<ui::UiCameraView>(ScreenCamera()));
        })
        .AsSingle();
    InstallGameUiInput(container);
}

void InstallGameUiInput(di::Container& container) { InstallUiInput(container); }

}  // namespace tindrel
