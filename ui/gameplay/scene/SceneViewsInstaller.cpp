/*
 * Wires the views around the game board into the scene's container. Views are bound in pairs with
 * their controllers, and a window is bound next to the controller that it lists. The tutorial
 * overlay is reachable in two ways, by its own type and by an identifier, and both lead to the
 * same object. The included headers give the container full definitions of what the constructors
 * take.
 */
#include "ui/gameplay/scene/SceneViewsInstaller.h"

#include <memory>
#include <string>

// The controllers' dependencies, complete where the container constructs them.
#include "economy/track/IncomeManager.h"
#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/content/tutorial/TutorialBase.h"
#include "platform/di/Container.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/camera/ACameraView.h"
#include "platform/ui/physics/IRaycaster.h"
#include "platform/ui/scene/Camera.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/helpers/CanvasUtility.h"
#include "ui/framework/scene/BackgroundView.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/TutorialOverlayId.h"
#include "ui/framework/windows/UiMapperManager.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/gameplay/scene/SceneWindows.h"
#include "ui/gameplay/scene/UnitTrackController.h"
#include "ui/gameplay/scene/WorldSpaceUiController.h"
#include "ui/gameplay/tutorial/TutorialFingerController.h"
#include "ui/gameplay/tutorial/TutorialRingController.h"

namespace tindrel {

void InstallSceneViews(di::Container& scene) {
    // Bound by its interfaces, so users of the canvas conversions ask for an interface and not for
    // this class.
    scene.BindInterfacesTo<CanvasUtility>().AsSingle();

    // The overlay hands each signal to its parts in binding order: the finger, then the ring.
    UiBindExtensions::BindUiView<TutorialViewController, TutorialFingerView>(scene, "TutorialFinger");
    scene.BindInterfacesTo<TutorialFingerController>().AsSingle();
    scene.BindInterfacesTo<TutorialRingController>().AsSingle();
    // The same overlay, for the windows of the shop screens. Bound as the bare
    // controller interface, so the container starts it only once.
    scene.Bind<IUiController>()
        .WithId(std::string(TutorialOverlayId))
        .FromMethod([](di::Container& owner) {
            // Resolving the binding made above hands back the existing overlay, where constructing
            // one here would give a second overlay with its own state. The cast goes from class to
            // base and shares ownership with the original pointer.
            return std::static_pointer_cast<IUiController>(owner.Resolve<TutorialViewController>());
        })
        .AsSingle();

    UiBindExtensions::BindUiView<TutorialGuideController, TutorialGitView>(scene, "TutorialGit");
    BindWindow<TutorialGitWindow>(scene);

    // The unit track adds places while it runs, so it needs a factory for them as well as the view
    // bound below.
    BindItemFactory<TrackPlaceFactory>(scene, "TrackPlace");
    UiBindExtensions::BindUiView<UnitTrackController, UnitTrackView>(scene, "UnitTrack");

    // SignalUnlockedWindow lists this controller and the tutorial overlay, so it relies on the
    // bindings of both.
    UiBindExtensions::BindUiView<UnlockedController, UnlockedView>(scene, "Unlocked");
    BindWindow<SignalUnlockedWindow>(scene);

    UiBindExtensions::BindUiView<WorldSpaceUiController, WorldSpaceUiView>(scene, "WorldSpaceUi");

    // No other binding here refers to the backdrop, so NonLazy asks for it to be created without
    // waiting for a request.
    scene.BindInterfacesAndSelfTo<BackgroundView>().AsSingle().NonLazy();
}

}  // namespace tindrel
