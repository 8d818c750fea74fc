/*
 * Wires the hangar board into the scene container. InstallHangarBoardViews sets up the two
 * controllers with their screens, and InstallHangarBoard calls it first, then adds the experience
 * effect and the offer handler. The includes bring in the complete types that the container needs
 * to construct the controllers from their dependency lists.
 */
#include "ui/gameplay/board/HangarBoardInstaller.h"

// The dependencies, complete where the container constructs them.
#include "economy/board/HangarsManager.h"
#include "economy/board/IDragResolver.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Container.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/effects/IFxAnimation.h"
#include "ui/framework/effects/IFxPool.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/UiMapperManager.h"
#include "ui/gameplay/board/DragableHangarController.h"
#include "ui/gameplay/board/HangarsController.h"
#include "ui/gameplay/board/HangarsFxController.h"
#include "ui/gameplay/board/HangarsHoverController.h"
#include "ui/gameplay/board/OfferHangarHandler.h"

namespace tindrel {

void InstallHangarBoardViews(di::Container& scene) {
    BindItemFactory<HangarViewFactory>(scene, HangarView::ScreenName);
    UiBindExtensions::BindUiView<HangarsController, HangarsView>(scene, HangarsView::ScreenName);
    UiBindExtensions::BindUiView<DragableHangarController, DragableHangarView>(scene, DragableHangarView::ScreenName);
    // HangarsController takes IHangarsHoverController in its constructor, so this binding belongs
    // with the views and not with the extras below. Interface and concrete type both resolve to
    // the one instance.
    scene.Bind<IHangarsHoverController, HangarsHoverController>().To<HangarsHoverController>().AsSingle();
}

void InstallHangarBoard(di::Container& scene) {
    InstallHangarBoardViews(scene);
    // Nothing in this function requests the effect controller, so NonLazy has the container build
    // it anyway.
    scene.Bind<HangarsFxController>().AsSingle().NonLazy();
    scene.Bind<IDependentOfferHandler, OfferHangarHandler>().To<OfferHangarHandler>().AsSingle();
}

}  // namespace tindrel
