/*
 * Registers the location screens in the scene's container, each as a controller, a view and a
 * window. The two pop-ups go through the shared BindUiView helper, while the map is bound step by
 * step in BindMap, with its own execution order and view factory. The bindings describe how
 * objects are made; the map's view is created only when its factory runs.
 */
#include "ui/shop/locations/LocationScreensInstaller.h"

#include <memory>

// The controllers' dependencies, complete where the container constructs them.
#include "economy/locations/ICurrentLocationHolder.h"
#include "economy/locations/ILevelLocationsService.h"
#include "economy/locations/ILocationInfoService.h"
#include "foundation/content/economy/ILevelLocationSettingsDatabase.h"
#include "foundation/content/economy/ILevelLocationsDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Container.h"
#include "platform/engine/IApplication.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/locations/IDrawingPathAnimation.h"
#include "ui/framework/locations/LocationViewsInstaller.h"
#include "ui/framework/windows/IUiFilter.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/shop/locations/LevelLocationAnimationController.h"
#include "ui/shop/locations/LocationWindows.h"

namespace tindrel {

namespace {

// After the level-location service's start (order 1), which sets the level
// read at loading: the map is built on that level, and that setting plays no
// opening animation.
constexpr int MapExecutionOrder = 2;

void BindMap(di::Container& scene) {
    scene.BindInterfacesAndSelfTo<LevelLocationsController>().AsSingle().WithExecutionOrder(MapExecutionOrder);
    // The view is bound under its own type and as ILocalizable, and AsSingle makes both lead to
    // one instance.
    scene.Bind<LevelLocationsView, ILocalizable>()
        .FromMethod([](di::Container& owner) {
            auto stage = owner.Resolve<UiStage>();
            auto canvases = owner.Resolve<SceneCanvases>();
            auto root = stage->Screens().Instantiate("LevelLocations", &canvases->Canvas(static_cast<int>(ECanvasId::Ui)));
            // Switched off before the view is built around it, so the map stays hidden until its
            // controller shows it.
            root->SetActive(false);
            return UiBindExtensions::detail::MakeView<LevelLocationsView>(owner, std::move(root));
        })
        .AsSingle();
    // The interface and the class share one object. The map sets the level and the setting through
    // the interface, and a second instance would not have them.
    scene.Bind<ILevelLocationAnimationController, LevelLocationAnimationController>()
        .To<LevelLocationAnimationController>()
        .AsSingle();
    BindWindow<LevelLocationsWindow>(scene);
}

}  // namespace

void InstallLocationScreens(di::Container& scene) {
    InstallLocationViews(scene);
    BindMap(scene);
    // The string names the screen to create and must match it exactly, as with the map's
    // "LevelLocations" above.
    UiBindExtensions::BindUiView<LevelLocationConfirmController, LevelLocationConfirmView>(scene,
                                                                                           "LevelLocationConfirm");
    BindWindow<LevelLocationConfirmWindow>(scene);
    UiBindExtensions::BindUiView<LocationInfoController, LocationInfoView>(scene, "LocationInfo");
    BindWindow<LocationInfoWindow>(scene);
}

}  // namespace tindrel
