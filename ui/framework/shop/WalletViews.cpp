/*
 * Binds the withdrawal, confirmation and deposit screens to their nodes by path and switches the
 * looks of their controls. In the withdrawal view the sprite name on a button image doubles as
 * state: the setters write it and the two queries read it back, so a changed sprite has to go
 * through the same string fields. The deposit view resets its limits, input and error in one call.
 */
#include "ui/framework/shop/WalletViews.h"

#include <string>
#include <utility>

#include "platform/core/Format.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Outline.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/TutorialElementViews.h"

namespace tindrel {

WithdrawalView::WithdrawalView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application,
                               std::shared_ptr<ScoreCounterRunner> runner)
    : CurrencyScreenView(std::move(root), std::move(application), std::move(runner)),
      Close(Bind<ui::Button>("Panel/Close")),
      Withdraw(Bind<ui::Button>("Panel/Withdraw")),
      Deposit(Bind<ui::Button>("Panel/AuthorizedButtonsContainer/Deposit")),
      PleaseRegisterButton(Bind<ui::Button>("Panel/PleaseRegisterContainer/PleaseRegisterButton")),
      HowToWithdrawButton(Bind<ui::Button>("Panel/HowToWithdrawButton")),
      LoginButton(Bind<ui::Button>("Panel/AuthorizedButtonsContainer/LoginButton")),
      CurrencyValue(BindText("Panel/Rate/CurrencyValue")),
      DollarText(BindText("Panel/Rate/DollarText")),
      WithdrawButtonText(BindText("Panel/Withdraw/WithdrawButtonText")),
      UnlockedText(BindText("Panel/Withdraw/UnlockedText")),
      SiteBalanceText(BindText("Panel/SiteBalansContainer/SiteBalanceText")),
      PleaseRegisterContainer(BindNode("Panel/PleaseRegisterContainer")),
      SiteBalansContainer(BindNode("Panel/SiteBalansContainer")),
      AuthorizedButtonsContainer(BindNode("Panel/AuthorizedButtonsContainer")),
      ValtorText(ObserverAt("Panel/HardBalance/ValtorText")),
      WithdrawElement(Bind<SelectElementView>("Panel/Withdraw")),
      _castle(BindNode("Panel/Withdraw/Castle")),
      _unlockedText(BindNode("Panel/Withdraw/UnlockedText")),
      _buttonTextOunline(Bind<ui::Outline>("Panel/Withdraw/WithdrawButtonText")),
      _buttonImage(Bind<ui::Image>("Panel/Withdraw")),
      _depositCastle(BindNode("Panel/AuthorizedButtonsContainer/Deposit/DepositCastle")),
      _depositUnlockedContainer(BindNode("Panel/AuthorizedButtonsContainer/Deposit/DepositUnlockedContainer")),
      _depositButtonImage(Bind<ui::Image>("Panel/AuthorizedButtonsContainer/Deposit")),
      _depositTextOutline(Bind<ui::Outline>("Panel/AuthorizedButtonsContainer/Deposit/Label")) {
    // Withdraw opens with its content; until then it is locked.
    Withdraw.Interactable = false;
    // The locked look is written here because SetActiveWithdraw only unlocks; no method of this
    // class goes back. The lock and label nodes keep the state they were bound with.
    _buttonImage.Sprite = _grayButton;
    _buttonTextOunline.SetEnabled(false);
    // Gives the deposit button a definite sprite, so DepositUnlocked answers false until a caller
    // unlocks it.
    SetActiveDeposit(false);
}

// The flag and the gold sprite belong together, as WithdrawActive asks for both. Calling this
// again changes nothing more.
void WithdrawalView::SetActiveWithdraw() {
    Withdraw.Interactable = true;
    _buttonImage.Sprite = _goldButton;
    _castle.SetActive(false);
    _unlockedText.SetActive(false);
    _buttonTextOunline.SetEnabled(true);
}

// Only the look changes: Deposit.Interactable is left as it is, unlike that of Withdraw. Each call
// sets every part, so it can switch in both directions.
void WithdrawalView::SetActiveDeposit(bool unlocked) {
    _depositCastle.SetActive(!unlocked);
    _depositUnlockedContainer.SetActive(!unlocked);
    _depositTextOutline.SetEnabled(unlocked);
    if (unlocked) {
        _depositButtonImage.Sprite = _blueButton;
        // White has to be set again on unlocking, or the 150, 150, 150 tint of the locked state
        // would stay over the blue sprite.
        _depositButtonImage.TintColor = ui::Color::White();
    } else {
        _depositButtonImage.Sprite = _grayButton;
        _depositButtonImage.TintColor = _closedButtonColor;
    }
}

// The public Withdraw button lets a caller set Interactable directly, so the flag alone does not
// count: with the gray sprite still on, this is false.
bool WithdrawalView::WithdrawActive() const { return Withdraw.Interactable && _buttonImage.Sprite == _goldButton; }

bool WithdrawalView::DepositUnlocked() const { return _depositButtonImage.Sprite == _blueButton; }

WithdrawConfirmView::WithdrawConfirmView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      ButtonOk(Bind<ui::Button>("Panel/ButtonOk")),
      ButtonCancel(Bind<ui::Button>("Panel/ButtonCancel")),
      ButtoCabinerUrl(Bind<ui::Button>("Panel/ButtoCabinerUrl")) {}

DepositView::DepositView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      _limitText(BindText("Panel/LimitText")),
      Ok(Bind<ui::Button>("Panel/Ok")),
      Cancel(Bind<ui::Button>("Panel/Cancel")),
      Max(Bind<ui::Button>("Panel/Max")),
      InputField(Bind<ui::InputField>("Panel/InputField")),
      ErrorMessage(BindText("Panel/ErrorMessage")),
      _errorNode(BindNode("Panel/ErrorMessage")) {}

void DepositView::SetLimitText(const std::string& format, int32_t minimum, int32_t maximum) {
    // The minimum is argument 0 and the maximum argument 1: with 10 and 500, "{0} to {1}" reads
    // "10 to 500" and the field starts at "10".
    _limitText->SetText(core::Format(format, {minimum, maximum}));
    InputField.SetText(std::to_string(minimum));
    SetError(std::string());
}

void DepositView::SetError(const std::string& text) {
    ErrorMessage->SetText(text);
    // Visibility follows the text, so a caller needs no separate hide step.
    _errorNode.SetActive(!text.empty());
}

}  // namespace tindrel
