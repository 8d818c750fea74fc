/*
 * Registers the scene's input services in its container. The raycaster is looked up on the main
 * canvas when first resolved, not at installation, so the canvas need only be available by then.
 */
#include "ui/framework/windows/UiInputInstaller.h"

#include <memory>

#include "platform/core/Throw.h"
#include "platform/di/Container.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/CustomGraphicRaycaster.h"
#include "ui/framework/windows/ECanvasId.h"
#include "ui/framework/windows/UiEventSystem.h"
#include "ui/framework/windows/UiMapperManager.h"

namespace tindrel {

void InstallUiInput(di::Container& scene) {
    scene.Bind<IUiFilter, CustomGraphicRaycaster>()
        .FromMethod([](di::Container& owner) {
            auto canvas = owner.Resolve<SceneCanvases>()->CanvasHandle(static_cast<int>(ECanvasId::Ui));
            auto* raycaster = canvas->GetComponent<CustomGraphicRaycaster>();
            // Without this test a null raycaster would be handed out as the filter and fail later,
            // far from its cause.
            if (raycaster == nullptr) {
                core::ThrowInvalidOperationException("[UiInputInstaller] The main canvas \"" + canvas->Name() +
                                                     "\" takes its hits through no CustomGraphicRaycaster");
            }
            // Lives as long as its canvas node.
            return std::shared_ptr<CustomGraphicRaycaster>(canvas, raycaster);
        })
        .AsSingle();
    scene.Bind<UiMapperManager>().AsSingle();
    // NonLazy has the switch created even if nothing resolves it; it must exist to put itself into
    // the holder.
    scene.Bind<UiEventSystem>().AsSingle().NonLazy();
}

}  // namespace tindrel
