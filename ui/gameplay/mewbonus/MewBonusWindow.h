/*
 * Defines the window that puts the tutorial controller and the mew bonus controller together under
 * the name MewBonus.
 */
#pragma once

#include <string>

#include "ui/framework/windows/Window.h"
#include "ui/gameplay/mewbonus/MewBonusController.h"
#include "ui/gameplay/tutorial/TutorialViewController.h"

namespace tindrel {

class MewBonusWindow final : public WindowOf<TutorialViewController, MewBonusController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "MewBonus"; }
};

}  // namespace tindrel
