/*
 * Makes up the shop window from three controllers that open together: the shop itself, the score
 * display and the tutorial overlay.
 */
#pragma once

#include <string>

#include "platform/di/Inject.h"
#include "ui/framework/screens/ScoreController.h"
#include "ui/framework/windows/IUiController.h"
#include "ui/framework/windows/TutorialOverlayId.h"
#include "ui/framework/windows/Window.h"
#include "ui/shop/inapp/InappController.h"

namespace tindrel {

// Deps is written out because the overlay is requested by its id, which the bare IUiController
// type could not express.
class InappWindow final : public WindowOf<InappController, ScoreController, IUiController> {
public:
    using Deps = di::Inject<InappController, ScoreController, di::WithId<IUiController, TutorialOverlayId>>;
    using WindowOf::WindowOf;
    std::string Name() const override { return "InappWindow"; }
};

}  // namespace tindrel
