/*
 * Registers the hatch factory, the path drawing and the map's item factory in the container it is
 * given, and keeps no state of its own.
 */
#include "ui/framework/locations/LocationViewsInstaller.h"

// The services' dependencies, complete where the container constructs them.
#include "platform/di/Container.h"
#include "platform/engine/ITime.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/locations/DrawingPathAnimation.h"
#include "ui/framework/locations/HatchFactory.h"
#include "ui/framework/locations/LevelLocationViews.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

void InstallLocationViews(di::Container& scene) {
    scene.Bind<IHatchFactory>().To<HatchFactory>().AsSingle();
    // One binding covers both the interface and the concrete class, so either can be requested.
    scene.Bind<IDrawingPathAnimation, DrawingPathAnimation>().To<DrawingPathAnimation>().AsSingle();
    BindItemFactory<LevelLocationItemFactory>(scene, "LevelLocationItem");
}

}  // namespace tindrel
