/*
 * Ties controllers to named windows: the wheel window joins the score controller with the wheel
 * controller, while the odds window has a single controller and also carries the IPopUp interface.
 */
#pragma once

#include <string>

#include "ui/framework/screens/ScoreController.h"
#include "ui/framework/windows/Window.h"
#include "ui/gameplay/wheel/FortuneWheelChancesController.h"
#include "ui/gameplay/wheel/FortunesWheelController.h"

namespace tindrel {

class FortunesWheelWindow final : public WindowOf<ScoreController, FortunesWheelController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "FortunesWheelWindow"; }
};

class FortuneWheelChancesWindow final : public WindowOf<FortuneWheelChancesController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "FortuneWheelChances"; }
};

}  // namespace tindrel
