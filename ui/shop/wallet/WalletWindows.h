/*
 * Gives each wallet controller a window type of its own, with the constructors inherited from
 * WindowOf and only the name added.
 */
#pragma once

#include <string>

#include "ui/framework/windows/Window.h"
#include "ui/shop/wallet/DepositController.h"
#include "ui/shop/wallet/WithdrawConfirmController.h"
#include "ui/shop/wallet/WithdrawalController.h"

namespace tindrel {

class WithdrawalWindow final : public WindowOf<WithdrawalController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "Withdrawal"; }
};

// Marked IPopUp, as the deposit window is, while WithdrawalWindow is not: the confirmation and the
// deposit are both opened from that screen.
class WithdrawConfirmWindow final : public WindowOf<WithdrawConfirmController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "WithdrawConfirm"; }
};

class DepositWindow final : public WindowOf<DepositController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "Deposit"; }
};

}  // namespace tindrel
