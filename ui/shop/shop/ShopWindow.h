/*
 * Joins the shop controller, the score controller and the tutorial overlay into one window, under
 * the name it reports.
 */
#pragma once

#include <string>

#include "platform/di/Inject.h"
#include "ui/framework/screens/ScoreController.h"
#include "ui/framework/windows/IUiController.h"
#include "ui/framework/windows/TutorialOverlayId.h"
#include "ui/framework/windows/Window.h"
#include "ui/shop/shop/ShopController.h"

namespace tindrel {

class ShopWindow final : public WindowOf<ShopController, ScoreController, IUiController> {
public:
    using Deps = di::Inject<ShopController, ScoreController, di::WithId<IUiController, TutorialOverlayId>>;
    using WindowOf::WindowOf;
    std::string Name() const override { return "ShopWindow"; }
};

}  // namespace tindrel
