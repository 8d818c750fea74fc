#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/scene/Color.h"
#include "ui/framework/screens/ScoreViews.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel::ui {
class Button;
class Image;
class InputField;
class Node;
class Outline;
}  // namespace tindrel::ui

namespace tindrel {

class LocalizedText;
class SelectElementView;

// The withdrawal screen: the Valtor-to-dollar rate, the game's hard balance,
// the site balance and the entries of a signed-in or signed-out player.
// Withdraw starts locked (grey, with its lock and unit-level label); Deposit
// shows locked or unlocked as the membership allows.
class WithdrawalView final : public CurrencyScreenView {
public:
    WithdrawalView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application,
                   std::shared_ptr<ScoreCounterRunner> runner);

    // Withdraw takes taps: the gold look, lock and level label gone.
    void SetActiveWithdraw();
    void SetActiveDeposit(bool unlocked);

    ui::Button& Close;
    ui::Button& Withdraw;
    ui::Button& Deposit;
    ui::Button& PleaseRegisterButton;
    ui::Button& HowToWithdrawButton;
    ui::Button& LoginButton;
    const std::shared_ptr<LocalizedText> CurrencyValue;
    const std::shared_ptr<LocalizedText> DollarText;
    const std::shared_ptr<LocalizedText> WithdrawButtonText;
    const std::shared_ptr<LocalizedText> UnlockedText;
    const std::shared_ptr<LocalizedText> SiteBalanceText;
    ui::Node& PleaseRegisterContainer;
    ui::Node& SiteBalansContainer;
    ui::Node& AuthorizedButtonsContainer;
    const std::unique_ptr<CurrencyObserverView> ValtorText;
    SelectElementView& WithdrawElement;

    // What the view operations set, for the tests' reading.
    bool WithdrawActive() const;
    bool DepositUnlocked() const;

private:
    ui::Color _closedButtonColor = ui::Color::FromBytes(150, 150, 150);
    std::string _goldButton = "ui/button_gold";
    std::string _blueButton = "ui/button_blue";
    std::string _grayButton = "ui/button_gray";
    ui::Node& _castle;
    ui::Node& _unlockedText;
    ui::Outline& _buttonTextOunline;
    ui::Image& _buttonImage;
    ui::Node& _depositCastle;
    ui::Node& _depositUnlockedContainer;
    ui::Image& _depositButtonImage;
    ui::Outline& _depositTextOutline;
};

// Asks before the whole hard balance leaves the game.
class WithdrawConfirmView final : public ScreenView {
public:
    explicit WithdrawConfirmView(std::shared_ptr<ui::Node> root);

    ui::Button& ButtonOk;
    ui::Button& ButtonCancel;
    ui::Button& ButtoCabinerUrl;
};

// The amount to move from the site into the game, its limits and the error of
// the last check.
class DepositView final : public ScreenView {
public:
    explicit DepositView(std::shared_ptr<ui::Node> root);

    // The limits into the format, the minimum into the field, the error cleared.
    void SetLimitText(const std::string& format, int32_t minimum, int32_t maximum);
    // An empty text hides the error element.
    void SetError(const std::string& text);

    const std::shared_ptr<LocalizedText> _limitText;
    ui::Button& Ok;
    ui::Button& Cancel;
    ui::Button& Max;
    ui::InputField& InputField;
    const std::shared_ptr<LocalizedText> ErrorMessage;

private:
    ui::Node& _errorNode;
};

}  // namespace tindrel
