#include "startup/composition/UiAssetsInstaller.h"

#include <memory>

#include "platform/di/Container.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/ScreenCameras.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/CustomGraphicRaycaster.h"
#include "ui/framework/windows/UiInputInstaller.h"

namespace tindrel {

namespace {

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
    container.Bind<ui::IGameCamera>().FromMethod([](di::Container&) { return MakeGameCamera(); }).AsSingle();
    container.Bind<ui::IUiCamera>().FromMethod([](di::Container&) { return MakeUiCamera(); }).AsSingle();
    InstallGameUiInput(container);
}

void InstallGameUiInput(di::Container& container) { InstallUiInput(container); }

}  // namespace tindrel
