/*
 * Binds the controllers of the small gameplay pop-ups to window classes. A class takes its
 * constructors from WindowOf and supplies only its name, so behaviour belongs in the controller
 * and not here.
 */
#pragma once

#include <string>

#include "ui/framework/windows/Window.h"
#include "ui/gameplay/popups/ConfirmPurchaseController.h"
#include "ui/gameplay/popups/CongratulationController.h"
#include "ui/gameplay/popups/ContentUnlockedController.h"
#include "ui/gameplay/popups/ErrorMessageController.h"
#include "ui/gameplay/popups/LevelUpController.h"
#include "ui/gameplay/popups/MultiplierUpdateController.h"

namespace tindrel {

// The game scene's small pop-ups, each of one controller.

class ErrorMessageWindow final : public WindowOf<ErrorMessageController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "ErrorMessage"; }
};

// This name keeps the Window suffix, which the other names in this header lack; text that refers
// to it has to match exactly.
class CongratulationWindow final : public WindowOf<CongratulationController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "CongratulationWindow"; }
};

class ContentUnlockedWindow final : public WindowOf<ContentUnlockedController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "ContentUnlocked"; }
};

class ConfirmPurchaseWindow final : public WindowOf<ConfirmPurchaseController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "ConfirmPurchase"; }
};

class MultiplierUpdateWindow final : public WindowOf<MultiplierUpdateController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "MultiplierUpdate"; }
};

// The one window here that is not an IPopUp, so code that picks out pop-ups by that interface
// passes over it.
class LevelUpWindow final : public WindowOf<LevelUpController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "LevelUp"; }
};

}  // namespace tindrel
