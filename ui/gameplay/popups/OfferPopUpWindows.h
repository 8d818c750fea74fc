/*
 * Binds the offering pop-ups' controllers to window classes with a fixed name. Each class inherits
 * the constructors of WindowOf and adds just the string returned by Name().
 */
#pragma once

#include <string>

#include "ui/framework/screens/ScoreController.h"
#include "ui/framework/windows/Window.h"
#include "ui/gameplay/popups/FreeUpgradeController.h"
#include "ui/gameplay/popups/MorvaneAdController.h"
#include "ui/gameplay/popups/NotEnoughCashController.h"
#include "ui/gameplay/popups/NotEnoughScienceController.h"

namespace tindrel {

// The pop-ups that offer something: a pack over a shortfall, a free upgrade, the sibling game.

class NotEnoughCashWindow final : public WindowOf<NotEnoughCashController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "NotEnoughCash"; }
};

class NotEnoughScienceWindow final : public WindowOf<NotEnoughScienceController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "NotEnoughScience"; }
};

// Hosts two controllers, the upgrade offer and the score, in one window. It does not implement
// IPopUp, unlike the other windows here, so code that tests for that interface will not match it.
class FreeUpgradeWindow final : public WindowOf<FreeUpgradeController, ScoreController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "FreeUpgradeWindow"; }
};

class MorvaneAdWindow final : public WindowOf<MorvaneAdController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "MorvaneAd"; }
};

}  // namespace tindrel
