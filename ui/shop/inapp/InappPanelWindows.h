/*
 * Gives three shop pop-ups their names and ties each to the one controller it runs, leaving
 * behaviour to the shared window base and the controllers.
 */
#pragma once

#include <string>

#include "ui/framework/windows/Window.h"
#include "ui/shop/inapp/JackpotChancesController.h"
#include "ui/shop/inapp/JackpotWinnersController.h"
#include "ui/shop/inapp/LootboxInfoController.h"

namespace tindrel {

class JackpotChancesWindow final : public WindowOf<JackpotChancesController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    // InstallInappPanels uses the same string for this window's view, as it does for the other
    // two.
    std::string Name() const override { return "JackpotChances"; }
};

class JackpotWinnersWindow final : public WindowOf<JackpotWinnersController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "JackpotWinners"; }
};

class LootboxInfoWindow final : public WindowOf<LootboxInfoController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "LootboxInfo"; }
};

}  // namespace tindrel
