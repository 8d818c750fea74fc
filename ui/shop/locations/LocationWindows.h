/*
 * Ties each location controller to a named window. The map is a plain window with a second
 * controller, the tutorial overlay, while the other two are also marked as IPopUp.
 */
#pragma once

#include <string>

#include "platform/di/Inject.h"
#include "ui/framework/windows/IUiController.h"
#include "ui/framework/windows/TutorialOverlayId.h"
#include "ui/framework/windows/Window.h"
#include "ui/shop/locations/LevelLocationConfirmController.h"
#include "ui/shop/locations/LevelLocationsController.h"
#include "ui/shop/locations/LocationInfoController.h"

namespace tindrel {

// The map, with the tutorial's finger over it.
class LevelLocationsWindow final : public WindowOf<LevelLocationsController, IUiController> {
public:
    using Deps = di::Inject<LevelLocationsController, di::WithId<IUiController, TutorialOverlayId>>;
    using WindowOf::WindowOf;
    // The same text as the screen name the installer instantiates, though the two are separate
    // strings.
    std::string Name() const override { return "LevelLocations"; }
};

class LevelLocationConfirmWindow final : public WindowOf<LevelLocationConfirmController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "LevelLocationConfirm"; }
};

class LocationInfoWindow final : public WindowOf<LocationInfoController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    // Ends in "Window", unlike the other two names here and unlike the "LocationInfo" passed to
    // BindUiView.
    std::string Name() const override { return "LocationInfoWindow"; }
};

}  // namespace tindrel
