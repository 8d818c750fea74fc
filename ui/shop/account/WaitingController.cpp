/*
 * Turns signals on the bus into the opening and closing of one waiting window. Initialize
 * subscribes to the request to open, to a list of answer signals that close the wait whatever they
 * contain, and to two advert signals that are filtered by state first. The closing paths meet in
 * OnCloseWaitingWindow, which acts only while the window has focus. Waits are not counted or
 * matched to a request.
 */
#include "ui/shop/account/WaitingController.h"

#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/signals/SignalAchievementReward.h"
#include "foundation/signals/SignalAdInterstitial.h"
#include "foundation/signals/SignalAdVideo.h"
#include "foundation/signals/SignalAdventureMapLevelUp.h"
#include "foundation/signals/SignalCardLevelUp.h"
#include "foundation/signals/SignalLootboxBought.h"
#include "foundation/signals/SignalLootboxOpened.h"
#include "foundation/signals/SignalNoAvailableLootboxesInStock.h"
#include "foundation/signals/SignalNotEnoughLootboxes.h"
#include "foundation/signals/SignalOpenWaiting.h"
#include "foundation/signals/SignalQuestReward.h"
#include "foundation/signals/SignalSetNickNameChangePrice.h"
#include "foundation/signals/SignalSiteBalance.h"
#include "foundation/signals/SignalValtorApiError.h"
#include "foundation/signals/SignalWaitingWindowClosed.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/signals/SignalWithdrawalConfirmationResult.h"
#include "foundation/signals/SignalsScienceBought.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "WaitingController";

}  // namespace

WaitingController::WaitingController(std::shared_ptr<WaitingView> view, std::shared_ptr<di::SignalBus> signalBus)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)) {}

// The handler takes no signal argument, so an answer that carries an error ends the wait just as a
// success does. A new kind of answer needs only one more CloseOn line in Initialize.
template <class TSignal>
void WaitingController::CloseOn() {
    _disposable += SubscribeTotal<TSignal>(*_signalBus, Tag, [this] { OnCloseWaitingWindow(); });
}

void WaitingController::Initialize() {
    _disposable += SubscribeTotal<SignalOpenWaiting>(*_signalBus, Tag,
                                                     [this] { _signalBus->Fire(SignalWindowOpen(WindowType)); });
    CloseOn<SignalWithdrawalConfirmationResult>();
    CloseOn<SignalAdventureMapLevelUp>();
    CloseOn<SignalCardLevelUp>();
    CloseOn<SignalNoAvailableLootboxesInStock>();
    CloseOn<SignalLootboxBought>();
    CloseOn<SignalNotEnoughLootboxes>();
    CloseOn<SignalSiteBalance>();
    CloseOn<SignalLootboxOpened>();
    CloseOn<SignalQuestReward>();
    CloseOn<SignalAchievementReward>();
    CloseOn<SignalValtorApiError>();
    CloseOn<SignalsScienceBought>();
    CloseOn<SignalSetNickNameChangePrice>();
    _disposable += SubscribeTotal<SignalAdVideo>(*_signalBus, Tag,
                                                 [this](const SignalAdVideo& signal) { OnAdVideo(signal); });
    _disposable += SubscribeTotal<SignalAdInterstitial>(
        *_signalBus, Tag, [this](const SignalAdInterstitial& signal) { OnAdInterstitial(signal); });
}

// The handlers capture a raw this, so the subscriptions have to end before the controller is
// destroyed.
void WaitingController::Dispose() { _disposable.Dispose(); }

// Only the top window is the wait's own: a back while another window is above
// would close that one instead.
void WaitingController::OnCloseWaitingWindow() {
    if (!InFocus()) return;
    // The back goes out first, so listeners of SignalWaitingWindowClosed hear of it after the
    // close was requested. Without focus neither signal is fired.
    _signalBus->Fire(SignalWindowBack());
    _signalBus->Fire(SignalWaitingWindowClosed());
}

// An advert ends the wait once it is ready or has failed; its other states
// come while it plays.
void WaitingController::OnAdVideo(const SignalAdVideo& signal) {
    if (signal.State == EAdVideoState::Fail || signal.State == EAdVideoState::Loaded) OnCloseWaitingWindow();
}

// Follows the rule for video on a separate enum: Loaded or Fail closes the wait, any other state
// leaves it open.
void WaitingController::OnAdInterstitial(const SignalAdInterstitial& signal) {
    if (signal.State == EAdInterstitialState::Fail || signal.State == EAdInterstitialState::Loaded) {
        OnCloseWaitingWindow();
    }
}

}  // namespace tindrel
