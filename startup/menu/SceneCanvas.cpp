/*
 * Binds the scene's single SceneCanvases to a factory, which resolves the stage and adds the named
 * canvas to it.
 */
#include "startup/menu/SceneCanvas.h"

#include <memory>
#include <utility>

#include "platform/di/Container.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/ECanvasId.h"

namespace tindrel::Menu {

void BindSceneCanvas(di::Container& scene, std::string canvasName, int sortingOrder) {
    // The name is moved into the lambda because the factory can run after this call has returned.
    scene.Bind<SceneCanvases>()
        .FromMethod([canvasName = std::move(canvasName), sortingOrder](di::Container& owner) {
            auto stage = owner.Resolve<UiStage>();
            auto canvases = std::make_shared<SceneCanvases>(stage);
            canvases->Add(static_cast<int>(ECanvasId::Ui), stage->AddCanvas(canvasName, sortingOrder));
            return canvases;
        })
        .AsSingle();
}

}  // namespace tindrel::Menu
