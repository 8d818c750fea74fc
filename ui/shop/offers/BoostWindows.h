/*
 * Wraps the two boost controllers in window types. The speed boost window takes a second
 * controller, picked by TutorialOverlayId, while the offline earnings window has one controller
 * and is also a pop-up.
 */
#pragma once

#include <string>

#include "platform/di/Inject.h"
#include "ui/framework/windows/IUiController.h"
#include "ui/framework/windows/TutorialOverlayId.h"
#include "ui/framework/windows/Window.h"
#include "ui/shop/offers/OfflineEarningsController.h"
#include "ui/shop/offers/SpeedBoostController.h"

namespace tindrel {

// The speed boost with the tutorial overlay over it, for the speed-boost lesson.
class SpeedBoostWindow final : public WindowOf<SpeedBoostController, IUiController> {
public:
    using Deps = di::Inject<SpeedBoostController, di::WithId<IUiController, TutorialOverlayId>>;
    using WindowOf::WindowOf;
    std::string Name() const override { return "SpeedBoost"; }
};

class OfflineEarningsWindow final : public WindowOf<OfflineEarningsController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    // The name comes from the controller's constant, so code using that constant follows any
    // change to it.
    std::string Name() const override { return OfflineEarningsController::WindowName; }
};

}  // namespace tindrel
