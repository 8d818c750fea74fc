/*
 * Gives the HUD's buttons their clicks, visibility and badges. The plain window buttons are little
 * more than a Target handed to AWindowButtonGameHudController, which binds the click in Initialize
 * and shows the button through ContentUnlock; the badge variant adds Notification. Login, lootbox,
 * surveys, withdraw and referral have rules of their own and derive straight from
 * AButtonGameplayHudController, keeping flags or subscriptions where they need them. All of them
 * work on one shared GameplayHudView, each on its own button, and clicks do nothing until
 * Initialize has run.
 */
#include "ui/gameplay/hud/HudButtons.h"

#include <utility>

#include "economy/quests/QuestsManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/offers/EShopCategory.h"
#include "foundation/signals/SignalAuthorizedContentAvailability.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalFreeLootboxAvailable.h"
#include "foundation/signals/SignalInAppStoreScroll.h"
#include "foundation/signals/SignalLootboxAmountIncrease.h"
#include "foundation/signals/SignalNotificationImage.h"
#include "foundation/signals/SignalWaitingWindowClosed.h"
#include "foundation/interfaces/ISurveyService.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/hud/GameplayHudView.h"

namespace tindrel {

// Target holds a function that finds the button, not the button itself, so the lookup happens on
// View at the time of use. Window, Place and Tag are all plain strings: swapping two of them in a
// derived constructor still compiles, so keep the order Button, Key, Window, Place, Tag.
AWindowButtonGameHudController::AWindowButtonGameHudController(std::shared_ptr<GameplayHudView> view,
                                                               std::shared_ptr<IAnalyticsWrapper> analytics,
                                                               std::shared_ptr<di::SignalBus> signalBus, Target target)
    : AButtonGameplayHudController(std::move(view), std::move(analytics), std::move(signalBus)), _target(target) {}

// A click runs three steps in a fixed order: OnOpening, the window request, OnOpened. Derived
// buttons hook in on either side: quests validates the token before the request, cards clears its
// badge after it.
void AWindowButtonGameHudController::Initialize() {
    _click = ListenClick(_target.Button(*View), _target.Tag, [this] {
        OnOpening();
        OpenWindow(_target.Window, _target.Place);
        OnOpened();
    });
}

// Hands on whichever unlock arrives; ShowOn gets the button's own key next to the signal to tell
// whether it is the one meant.
void AWindowButtonGameHudController::ContentUnlock(const SignalContentUnlocked& signal) {
    ShowOn(_target.Key, signal, _target.Button(*View));
}

ABadgeWindowButtonGameHudController::ABadgeWindowButtonGameHudController(
    std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
    std::shared_ptr<di::SignalBus> signalBus, Target target, NotificationImagePlace place,
    ui::Node& (*badge)(GameplayHudView&))
    : AWindowButtonGameHudController(std::move(view), std::move(analytics), std::move(signalBus), target),
      _place(place),
      _badge(badge) {}

// With Place equal to Quest and IsActive true, NewQuest lights up, while NewSpin and NewCard stay
// untouched because their buttons hold Spin and Card in _place.
void ABadgeWindowButtonGameHudController::Notification(const SignalNotificationImage& signal) {
    if (signal.Place == _place) _badge(*View).SetActive(signal.IsActive);
}

// The lambdas here and in the constructors below spell out their reference return types. Without
// them they would return by value and no longer convert to the function pointers that Target and
// the badge expect.
SpinButtonGameHudController::SpinButtonGameHudController(std::shared_ptr<GameplayHudView> view,
                                                         std::shared_ptr<IAnalyticsWrapper> analytics,
                                                         std::shared_ptr<di::SignalBus> signalBus)
    : ABadgeWindowButtonGameHudController(
          std::move(view), std::move(analytics), std::move(signalBus),
          {[](GameplayHudView& v) -> ui::Button& { return v.Spin; }, GameContentType::Spin, "FortunesWheelWindow", "spin",
           "SpinButtonGameHudController"},
          NotificationImagePlace::Spin, [](GameplayHudView& v) -> ui::Node& { return v.NewSpin; }) {}

// Window and place happen to be the same text here, but they are separate arguments of OpenWindow
// and can change independently.
ActiveBonusesButtonController::ActiveBonusesButtonController(std::shared_ptr<GameplayHudView> view,
                                                             std::shared_ptr<IAnalyticsWrapper> analytics,
                                                             std::shared_ptr<di::SignalBus> signalBus)
    : AWindowButtonGameHudController(std::move(view), std::move(analytics), std::move(signalBus),
                                     {[](GameplayHudView& v) -> ui::Button& { return v.ActiveBonuses; },
                                      GameContentType::ActiveBonuses, "ActiveBonusesWindow", "ActiveBonusesWindow",
                                      "ActiveBonusesButtonController"}) {}

// The key is Coach, not a cards key of its own; the lootbox button below waits for the same
// unlock.
CardButtonGameplayHudController::CardButtonGameplayHudController(std::shared_ptr<GameplayHudView> view,
                                                                 std::shared_ptr<IAnalyticsWrapper> analytics,
                                                                 std::shared_ptr<di::SignalBus> signalBus)
    : ABadgeWindowButtonGameHudController(
          std::move(view), std::move(analytics), std::move(signalBus),
          {[](GameplayHudView& v) -> ui::Button& { return v.Cards; }, GameContentType::Coach, "CardsListWindow", "Cards",
           "CardButtonGameplayHudController"},
          NotificationImagePlace::Card, [](GameplayHudView& v) -> ui::Node& { return v.NewCard; }) {}

// Comes after the window request, so a badge switched on during that request is switched off
// again.
void CardButtonGameplayHudController::OnOpened() { View->NewCard.SetActive(false); }

// The lootbox button opens the same InappWindow but passes "LootboxSidebar" as its place, so the
// two ways into the shop stay distinct.
InAppShopButtonGameplayHudController::InAppShopButtonGameplayHudController(
    std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
    std::shared_ptr<di::SignalBus> signalBus)
    : AWindowButtonGameHudController(std::move(view), std::move(analytics), std::move(signalBus),
                                     {[](GameplayHudView& v) -> ui::Button& { return v.InApp; },
                                      GameContentType::InAppShop, "InappWindow", "inappbar",
                                      "InAppShopButtonGameplayHudController"}) {}

// Uses the base behaviour unchanged: no badge and neither of the opening hooks.
MapButtonGameplayHudController::MapButtonGameplayHudController(std::shared_ptr<GameplayHudView> view,
                                                               std::shared_ptr<IAnalyticsWrapper> analytics,
                                                               std::shared_ptr<di::SignalBus> signalBus)
    : AWindowButtonGameHudController(std::move(view), std::move(analytics), std::move(signalBus),
                                     {[](GameplayHudView& v) -> ui::Button& { return v.Map; }, GameContentType::Map,
                                      "LevelLocationsWindow", "Map", "MapButtonGameplayHudController"}) {}

// The three services must not be null: Initialize uses the scheduler, the signature's watcher the
// quests manager, and each click the API manager.
QuestsButtonGameHudController::QuestsButtonGameHudController(std::shared_ptr<GameplayHudView> view,
                                                             std::shared_ptr<IAnalyticsWrapper> analytics,
                                                             std::shared_ptr<di::SignalBus> signalBus,
                                                             std::shared_ptr<IValtorApiManager> valtorApiManager,
                                                             std::shared_ptr<QuestsManager> questsManager,
                                                             std::shared_ptr<rx::Scheduler> scheduler)
    : ABadgeWindowButtonGameHudController(
          std::move(view), std::move(analytics), std::move(signalBus),
          {[](GameplayHudView& v) -> ui::Button& { return v.Quests; }, GameContentType::Quests, "QuestsWindow", "quest",
           "QuestsButtonGameHudController"},
          NotificationImagePlace::Quest, [](GameplayHudView& v) -> ui::Node& { return v.NewQuest; }),
      _valtorApiManager(std::move(valtorApiManager)),
      _questsManager(std::move(questsManager)),
      _scheduler(std::move(scheduler)) {}

void QuestsButtonGameHudController::Initialize() {
    // Binds the click; without this call the signature would still run, but the button would not
    // react.
    ABadgeWindowButtonGameHudController::Initialize();
    // Watches the text and writes the label only when it differs from the last one, so a value
    // that stays the same over many checks is set once.
    _signature = _scheduler->EveryValueChanged([this] { return _questsManager->TimeLeft(); },
                                               [this](const std::string& left) { View->QuestsSignature->SetText(left); });
}

// Stops the watcher, which reads the quests manager and writes to the view. The base Dispose is
// empty at present, and calling it keeps the chain whole should it gain work.
void QuestsButtonGameHudController::Dispose() {
    _signature.Dispose();
    ABadgeWindowButtonGameHudController::Dispose();
}

// The result is not looked at here: the window is requested as soon as this call returns.
void QuestsButtonGameHudController::OnOpening() { _valtorApiManager->TokenValidation(); }

void LoginButtonGameHudController::Initialize() {
    _disposable += ListenClick(View->Login, "LoginButtonGameHudController", [this] { OpenWindow("AuthorizationWindow"); });
    // The flag is inverted: IsAvailable true hides the button, false shows it. Nothing else in
    // this class changes its visibility, not even a click.
    _disposable += SubscribeTotal<SignalAuthorizedContentAvailability>(
        *SignalBus, "LoginButtonGameHudController",
        [this](const SignalAuthorizedContentAvailability& signal) { SetVisible(View->Login, !signal.IsAvailable); });
}
void LoginButtonGameHudController::Dispose() { _disposable.Dispose(); }

// Three things move this button: a click hides it, an amount increase can show it, and the
// free-lootbox signal sets it either way. No combined state is kept, so whichever came last
// decides. If an increase shows the button and IsAvailable then arrives as false, the button goes.
void LootboxButtonGameplayHudController::Initialize() {
    _disposable += ListenClick(View->Lootbox, "LootboxButtonGameplayHudController", [this] {
        OpenWindow("InappWindow", "LootboxSidebar");
        // Sent after the window request, so a receiver that exists only once the shop is open can
        // still get it.
        SignalBus->Fire(SignalInAppStoreScroll(EShopCategory::LootBoxes));
        SetVisible(View->Lootbox, false);
    });
    // Before the coach unlock an increase is ignored and not remembered; the button then waits for
    // a later signal.
    _disposable += SubscribeTotal<SignalLootboxAmountIncrease>(*SignalBus, "LootboxButtonGameplayHudController", [this] {
        if (_isUnlocked) SetVisible(View->Lootbox, true);
    });
    // Works without the unlock check, so a free lootbox can show the button before the coach
    // content is there.
    _disposable += SubscribeTotal<SignalFreeLootboxAvailable>(
        *SignalBus, "LootboxButtonGameplayHudController",
        [this](const SignalFreeLootboxAvailable& signal) { SetVisible(View->Lootbox, signal.IsAvailable); });
}
void LootboxButtonGameplayHudController::Dispose() { _disposable.Dispose(); }
// Only records the unlock and leaves the button as it is. The flag is not reset afterwards.
void LootboxButtonGameplayHudController::ContentUnlock(const SignalContentUnlocked& signal) {
    if (signal.GameContent.Key == GameContentType::Coach) _isUnlocked = true;
}

SurveysButtonGameplayHudController::SurveysButtonGameplayHudController(std::shared_ptr<GameplayHudView> view,
                                                                       std::shared_ptr<IAnalyticsWrapper> analytics,
                                                                       std::shared_ptr<di::SignalBus> signalBus,
                                                                       std::shared_ptr<ISurveyService> surveyService)
    : AButtonGameplayHudController(std::move(view), std::move(analytics), std::move(signalBus)),
      _surveyService(std::move(surveyService)) {
    if (!_surveyService) core::ThrowArgumentNullException("surveyService");
}

// The click and the two service values each store their own flag and then call Refresh, which
// works out visibility from all three. The order in which they arrive therefore does not matter.
void SurveysButtonGameplayHudController::Initialize() {
    _disposable += ListenClick(View->Surveys, "SurveysButtonGameplayHudController", [this] {
        // Set ahead of Refresh, so the button is already gone when the window is requested.
        _isClicked = true;
        Refresh();
        OpenWindow("SurveysWindow");
    });
    _disposable += _surveyService->IsAvailable().Subscribe([this](const bool& value) {
        _isAvailable = value;
        Refresh();
    });
    _disposable += _surveyService->IsSurveysDontShowSidebar().Subscribe([this](const bool& value) {
        _isDontShow = value;
        Refresh();
    });
}
void SurveysButtonGameplayHudController::Dispose() { _disposable.Dispose(); }
// With available true, don't-show false and clicked false the button is seen. One click makes the
// third flag true, and since nothing here sets it back, a later available value of true leaves the
// button hidden.
void SurveysButtonGameplayHudController::Refresh() {
    SetVisible(View->Surveys, _isAvailable && !_isDontShow && !_isClicked);
}

WithdrawButtonGameHudController::WithdrawButtonGameHudController(std::shared_ptr<GameplayHudView> view,
                                                                 std::shared_ptr<IAnalyticsWrapper> analytics,
                                                                 std::shared_ptr<di::SignalBus> signalBus,
                                                                 std::shared_ptr<IValtorApiManager> api)
    : AButtonGameplayHudController(std::move(view), std::move(analytics), std::move(signalBus)), _api(std::move(api)) {
    if (!_api) core::ThrowArgumentNullException("api");
}

void WithdrawButtonGameHudController::Initialize() {
    _click = ListenClick(View->Withdraw, "WithdrawButtonGameHudController", [this] { OnClick(); });
}
// Unlike the other buttons on this API, it is shown by the WithdrawalIntro unlock alone; a click
// does not hide it.
void WithdrawButtonGameHudController::ContentUnlock(const SignalContentUnlocked& signal) {
    ShowOn(GameContentType::WithdrawalIntro, signal, View->Withdraw);
}
// Starts the backend calls, then arms the wait for the closing, and only then asks for the waiting
// window. Arming first means that even a window that closes at once is noticed. One click leads to
// at most one withdrawal window.
void WithdrawButtonGameHudController::OnClick() {
    _api->TokenValidation();
    _api->GetSiteBalance();
    // One wait at a time: a second click before the waiting window closed replaces the first.
    _waiting = SubscribeTotal<SignalWaitingWindowClosed>(*SignalBus, "WithdrawButtonGameHudController", [this] {
        _waiting.Dispose();
        OpenWindow("WithdrawalWindow", "withdrawal");
    });
    OpenWindow("WaitingWindow");
}

// The content database is needed only for clicks made while locked, where it is passed on for the
// unlock-level message.
ReferralButtonGameplayHudController::ReferralButtonGameplayHudController(
    std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IValtorApiManager> api,
    std::shared_ptr<IGameContentDatabase> contents)
    : AButtonGameplayHudController(std::move(view), std::move(analytics), std::move(signalBus)),
      _api(std::move(api)),
      _contents(std::move(contents)) {
    if (!_api) core::ThrowArgumentNullException("api");
    if (!_contents) core::ThrowArgumentNullException("contents");
}

void ReferralButtonGameplayHudController::Initialize() {
    _click = ListenClick(View->Referrals, "ReferralButtonGameplayHudController", [this] { OnClick(); });
}
void ReferralButtonGameplayHudController::ContentUnlock(const SignalContentUnlocked& signal) {
    if (signal.GameContent.Key == GameContentType::Referrals) _isUnlocked = true;
}
// A Referrals signal that arrives before the unlock is dropped, not stored: if IsActive true comes
// first and the unlock second, the button waits for the next such signal. Once unlocked, true
// shows it and false hides it.
void ReferralButtonGameplayHudController::Notification(const SignalNotificationImage& signal) {
    if (_isUnlocked && signal.Place == NotificationImagePlace::Referrals) SetVisible(View->Referrals, signal.IsActive);
}
void ReferralButtonGameplayHudController::OnClick() {
    // A click while locked ends with the notice about the unlock level; no token is validated and
    // no window opens.
    if (!_isUnlocked) {
        NotifyUnlockLevel(*_contents, GameContentType::Referrals);
        return;
    }
    _api->TokenValidation();
    OpenWindow("ReferralsWindow", "referrals");
    // Stays hidden after the click until a Referrals notification with IsActive true shows it
    // again.
    SetVisible(View->Referrals, false);
}

}  // namespace tindrel
