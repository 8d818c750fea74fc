/*
 * Runs one claim per showing of the offline-earnings window. Show arms the claim; the buttons, a
 * finished video, a paid debit or a loss of focus then lead to OnComplete, which disarms it, asks
 * the manager to pay and closes the window. The paid path takes two steps: OnHardClick only starts
 * the purchase, and the claim follows when its debit signal arrives. If another window is on top
 * at closing time, _closeWhenShown carries the close over to the next Show.
 */
#include "ui/shop/offers/OfflineEarningsController.h"

#include <string>
#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "economy/offline/OfflineEarningManager.h"
#include "economy/shop/HardShopService.h"
#include "economy/shop/IHardShopService.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/IOfflineEarningDatabase.h"
#include "foundation/currency/Currency.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/signals/SignalAdVideo.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalBuyProductFailed.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/widgets/Button.h"
#include "ui/framework/windows/LocalizedText.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "OfflineEarningsController";
}

OfflineEarningsController::OfflineEarningsController(
    std::shared_ptr<OfflineEarningsView> view, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<OfflineEarningManager> offlineEarningManager,
    std::shared_ptr<IOfflineEarningDatabase> offlineEarningDatabase, std::shared_ptr<IHardShopService> hardShopService,
    std::shared_ptr<ISoundsPoolManager> soundsPoolManager, std::shared_ptr<Contexts> contexts,
    std::shared_ptr<WindowState> windowState, std::shared_ptr<rx::Scheduler> scheduler)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _offlineEarningManager(std::move(offlineEarningManager)),
      _offlineEarningDatabase(std::move(offlineEarningDatabase)),
      _hardShopService(std::move(hardShopService)),
      _soundsPoolManager(std::move(soundsPoolManager)),
      _contexts(std::move(contexts)),
      _windowState(std::move(windowState)),
      _scheduler(std::move(scheduler)) {}

void OfflineEarningsController::Initialize() {
    _disposable += SubscribeTotal<SignalAdVideo>(*_signalBus, Tag,
                                                 [this](const SignalAdVideo& signal) { OnAdVideo(signal); });
    _disposable += SubscribeTotal<SignalDebitHardPlace>(
        *_signalBus, Tag, [this](const SignalDebitHardPlace& signal) { OnDebitHardPlace(signal); });
    // A refused or unanswered purchase ends without a debit; the hard-currency
    // service has cleared its own record and tells the player.
    _disposable += SubscribeTotal<SignalBuyProductFailed>(*_signalBus, Tag, [this](const SignalBuyProductFailed& signal) {
        // The signal serves other purchases too, so both the type and the place must match what
        // OnHardClick passed to BuyProduct.
        if (signal.ProductType == EProductType::Skill && signal.Parameter == HardPlace::OfflineEarning.Place) {
            SetPurchasePending(false);
        }
    });
    _disposable += SubscribeTotal<SignalGameplayNotification>(
        *_signalBus, Tag, [this](const SignalGameplayNotification& signal) {
            // Matched by the message alone. When no purchase is pending this just leaves the
            // buttons enabled.
            if (signal.Message == HardShopService::PurchaseFailedMessage) SetPurchasePending(false);
        });

    _disposable += SubscribeClick(View->Close, [this] { OnComplete(OfflineEarningType::None); });
    _disposable += SubscribeClick(View->AdsButton, [this] { OnComplete(OfflineEarningType::None); });
    _disposable += SubscribeClick(View->ValtorButton, [this] { OnHardClick(); });

    ListenMultiplier();

    // The label follows the manager's amount by watching the value itself, so the manager need not
    // announce a change. The getter returns a reference, which spares a copy of the big number at
    // each look.
    _disposable += _scheduler->EveryValueChanged(
        [manager = _offlineEarningManager.get()]() -> const mpz_class& { return manager->OfflineEarnings.Value; },
        [this](const mpz_class& amount) { View->EarnedCount->SetText(SIUtils::GetValueWithSuffix(amount)); });

    // These labels are set once and do not follow later changes of the settings. A hard multiplier
    // of 3 reads "x3", while the ads multiplier is written as the bare number.
    const OfflineEarningVo& settings = _offlineEarningDatabase->GetOfflineEarningVo();
    View->HardCost->SetText(std::to_string(settings.HardCost));
    View->HardXCount->SetText("x" + std::to_string(settings.MultiplyHard));
    View->AdsXCount->SetText(std::to_string(settings.MultiplyAds));
}

// The focus subscription and the deferred close are kept outside _disposable because Show replaces
// them each time, so they have to be ended separately.
void OfflineEarningsController::Dispose() {
    _disposable.Dispose();
    _focusSubscription.Dispose();
    _deferredClose.Dispose();
    UnlistenMultiplier();
}

void OfflineEarningsController::ListenMultiplier() {
    ParameterEntity* entity =
        ContextsExtensions::GetEntityWithType(_contexts->parameter(), EParameterType::OfflineEarning);
    if (!entity) {
        core::Log::Warning(Tag, "There is no offline-earning parameter; the multiplier is not shown");
        return;
    }
    entity->AddMultiplierListener(static_cast<IMultiplierListener*>(View.get()));
    // A handle is kept instead of the pointer so that UnlistenMultiplier can tell whether the
    // entity still exists when the scene ends.
    _parameter = ecs::EntityHandle<ParameterEntity>(entity);
    // The listener hears changes only; the value so far is shown at once.
    if (entity->hasMultiplier()) View->OnMultiplier(*entity, entity->multiplier()->Value);
}

void OfflineEarningsController::UnlistenMultiplier() {
    // The parameter lives in the project's world, longer than this scene.
    if (ParameterEntity* entity = _parameter.Get(); entity && entity->hasMultiplierListener()) {
        entity->RemoveMultiplierListener(static_cast<IMultiplierListener*>(View.get()), true);
    }
    _parameter.Reset();
}

void OfflineEarningsController::Show() {
    UiController::Show();
    // Held only while the window is shown; Hide ends it, so a loss of focus behind a hidden window
    // claims nothing.
    _focusSubscription = _signalBus->Subscribe<SignalAppFocus>(
        [this](const SignalAppFocus& signal) { OnAppFocus(signal.IsFocus); });
    // The earnings were claimed while another window was on top, so this showing exists only to be
    // closed. It returns before arming a new claim.
    if (_closeWhenShown) {
        // Not from inside the window change that is showing it.
        _deferredClose = _scheduler->TimerFrame(1, [this] {
            // The windows may have changed again during that frame. If this one is no longer on
            // top the flag stays set, and the next Show tries once more.
            if (_windowState->Name != WindowName || !_closeWhenShown) return;
            _closeWhenShown = false;
            _signalBus->Fire(SignalWindowBack());
        });
        return;
    }
    _isAwaitingClaim = true;
}

void OfflineEarningsController::Hide() {
    _focusSubscription.Dispose();
    UiController::Hide();
}

void OfflineEarningsController::OnAppFocus(bool isFocus) {
    // Regaining focus does nothing; losing it counts as a plain claim. A pending purchase holds
    // that back, because its debit would then find the claim already spent.
    if (isFocus || _isVideoShowing || _isPurchasePending) return;
    OnComplete(OfflineEarningType::None);
}

void OfflineEarningsController::OnHardClick() {
    const OfflineEarningVo& settings = _offlineEarningDatabase->GetOfflineEarningVo();
    // Nothing is claimed here. The service reports through the callback that the purchase has
    // begun, which locks the buttons, and OnDebitHardPlace makes the claim.
    _hardShopService->BuyProduct(HardPlace::OfflineEarning, Currency(ECurrencyType::Hard, mpz_class(settings.HardCost)),
                                 EProductType::Skill, [this] { SetPurchasePending(true); });
}

void OfflineEarningsController::OnDebitHardPlace(const SignalDebitHardPlace& signal) {
    // Debits for other places arrive on the same signal and must not claim the earnings.
    if (!(signal.Place == HardPlace::OfflineEarning)) return;
    // The buttons are unlocked before the window closes, otherwise the next showing would start
    // with them disabled.
    SetPurchasePending(false);
    OnComplete(OfflineEarningType::Hard);
}

// A plain claim while the purchase waits would end the offer that the
// purchase pays for, so the buttons wait with it.
void OfflineEarningsController::SetPurchasePending(bool pending) {
    _isPurchasePending = pending;
    View->Close.Interactable = !pending;
    View->AdsButton.Interactable = !pending;
    View->ValtorButton.Interactable = !pending;
}

void OfflineEarningsController::OnAdVideo(const SignalAdVideo& signal) {
    // The place may be absent, so it is tested before it is read.
    if (!signal.AdPlace || !(*signal.AdPlace == AdPlace::OfflineEarning)) return;
    if (signal.State == EAdVideoState::Complete) {
        _isVideoShowing = false;
        OnComplete(OfflineEarningType::Ads);
    } else if (signal.State == EAdVideoState::Fail || signal.State == EAdVideoState::Close) {
        _isVideoShowing = false;
    }
}

void OfflineEarningsController::OnComplete(OfflineEarningType type) {
    // Several exits can fire for one showing, for instance a loss of focus after a button press.
    // Only the first one claims.
    if (!_isAwaitingClaim) {
        core::Log::Warning(Tag, "The offline earnings were claimed already; this claim is ignored");
        return;
    }
    // Disarmed before the manager, the sound and the close are called, so that a signal raised by
    // one of them cannot come back here and claim a second time.
    _isAwaitingClaim = false;
    if (_offlineEarningManager->ConfirmEarning(type)) _soundsPoolManager->PlaySound("OfflineEarning", false);
    // Closed whatever the claim answered: a window left open with nothing on offer would stay for good.
    CloseWindow();
}

void OfflineEarningsController::CloseWindow() {
    // The back signal names no window, so it is fired only when this one is on top.
    if (_windowState->Name == WindowName) {
        _signalBus->Fire(SignalWindowBack());
        return;
    }
    _closeWhenShown = true;
}

}  // namespace tindrel
