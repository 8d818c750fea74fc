/*
 * Runs the wheel window from layout to the end of a spin. SignalSpinRewardsGame sets the free-spin
 * count and lays out both rings, and SignalGetSpinRewards changes the current type and its price.
 * A spin, paid in hard currency or earned by an ad video, locks the buttons, turns the ring and
 * sends the request; SignalSpinRewardWin then stops the ring on a sector or resets it after an
 * error. The key lists filled during layout turn a won key into a sector number, so they must keep
 * the order of the sectors.
 */
#include "ui/gameplay/wheel/FortunesWheelController.h"

#include <gmpxx.h>

#include <string>
#include <utility>

#include "economy/rewards/ISpinRewardService.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/settings/SpinRewardsDatabase.h"
#include "foundation/currency/Currency.h"
#include "foundation/interfaces/IAdWrapper.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/interfaces/WindowTypes.h"
#include "foundation/signals/AdPlace.h"
#include "foundation/signals/SignalAdVideoComplete.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalFreeSpinsAvailableIn.h"
#include "foundation/signals/SignalGetSpinRewards.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "foundation/signals/SignalNotificationImage.h"
#include "foundation/signals/SignalSpinRewardWin.h"
#include "foundation/signals/SignalSpinRewardsGame.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/utils/DateTimeHelper.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/IClock.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "ui/gameplay/popups/PopUpIcons.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "FortunesWheelController";

// Hashed once at start-up; the strings must match the parameter names in the wheel's animators.
const int IsGoldHash = ui::Animator::StringToHash("isGold");
const int ResetHash = ui::Animator::StringToHash("Reset");
const int SelectHash = ui::Animator::StringToHash("Select");
const int SelectedItemHash = ui::Animator::StringToHash("SelectedItem");

const AnalyticsParameters SpinPlacement{{"placement", std::string("spin")}};

}  // namespace

FortunesWheelController::FortunesWheelController(
    std::shared_ptr<FortunesWheelView> view, std::shared_ptr<SpinRewardsDatabase> spinRewardsDatabase,
    std::shared_ptr<ISpinRewardService> spinRewardService, std::shared_ptr<IAdWrapper> adWrapper,
    std::shared_ptr<IIconsDatabase> iconsDatabase, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<ICurrenciesService> currenciesService,
    std::shared_ptr<ILocalizationProvider> localizationProvider, std::shared_ptr<IAnalyticsWrapper> analyticsWrapper,
    std::shared_ptr<rx::Scheduler> scheduler, std::shared_ptr<core::IClock> clock)
    : UiController(std::move(view)),
      _spinRewardsDatabase(std::move(spinRewardsDatabase)),
      _spinRewardService(std::move(spinRewardService)),
      _adWrapper(std::move(adWrapper)),
      _iconsDatabase(std::move(iconsDatabase)),
      _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)),
      _currenciesService(std::move(currenciesService)),
      _localizationProvider(std::move(localizationProvider)),
      _analyticsWrapper(std::move(analyticsWrapper)),
      _scheduler(std::move(scheduler)),
      _clock(std::move(clock)) {}

void FortunesWheelController::Initialize() {
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeClick(View->SpinByHard, [this] { SpinByHard(); });
    _disposable += SubscribeClick(View->SpinByAds, [this] { SpinByAds(); });
    _disposable += SubscribeClick(View->SwitchSpinButton, [this] { SwitchSpin(); });
    _disposable += SubscribeClick(View->ChancesInfoButton, [this] {
        _signalBus->Fire(SignalWindowOpen(std::string("FortuneWheelChancesWindow")));
    });
    _disposable += SubscribeTotal<SignalSpinRewardsGame>(
        *_signalBus, Tag, [this](const SignalSpinRewardsGame& signal) { OnSpinRewardsGame(signal); });
    _disposable += SubscribeTotal<SignalGetSpinRewards>(
        *_signalBus, Tag, [this](const SignalGetSpinRewards& signal) { OnGetSpinRewards(signal); });
    _disposable += SubscribeTotal<SignalSpinRewardWin>(
        *_signalBus, Tag, [this](const SignalSpinRewardWin& signal) { OnSpinRewardWin(signal); });
    _disposable += SubscribeTotal<SignalAdVideoComplete>(
        *_signalBus, Tag, [this](const SignalAdVideoComplete& signal) { OnAdVideoComplete(signal); });
}

void FortunesWheelController::Dispose() {
    // The timer is kept apart from the other subscriptions and its callback uses the view, so it
    // has to be ended here as well.
    _observableSelectTimer.Dispose();
    _disposable.Dispose();
}

void FortunesWheelController::Show() {
    View->Show();
    // Brings the switch in line with the current type, which is kept from one showing to the next.
    View->SwitchAnimator->SetBool(IsGoldHash, _currentSpinType == ESpinType::Gold);
}

void FortunesWheelController::OnSpinRewardsGame(const SignalSpinRewardsGame& signal) {
    const auto& settings = _spinRewardsDatabase->Settings;
    _spinFreeMaxCount = settings.empty() ? 0 : settings.front().AdsMax;
    // With an AdsMax of 5 and 2 ad spins used, 3 are left. Without settings the maximum is 0, so
    // no free spin is offered.
    _spinFreeCount = _spinFreeMaxCount - signal.Reply.AdSpinsAmount;
    _lastSpinDate = DateTimeHelper::ToTicks(signal.Reply.LastSpinDate);
    ActivateFreeSpinButton(_lastSpinDate);
    View->AdsSpinCount->SetText(std::to_string(_spinFreeCount));
    View->AdsSpinMaxCount->SetText(std::to_string(_spinFreeMaxCount));
    // Each call also makes its type the current one, so Hard goes last and is the type left
    // selected, with its price shown.
    SpinRewardsInitialize(ESpinType::Gold);
    SpinRewardsInitialize(ESpinType::Hard);
}

// Price, label and current type change together, so the amount checked in SpinByHard belongs to
// the wheel on show. The lookup comes first: if it throws, all three stay as they were.
void FortunesWheelController::SetSpinCost(ESpinType type) {
    _spinCost = _spinRewardsDatabase->GetByType(type).SpinPrice;
    View->SpinHardPrice->SetText(std::to_string(_spinCost));
    _currentSpinType = type;
}

void FortunesWheelController::SpinRewardsInitialize(ESpinType type) {
    std::vector<RewardView>& views = type == ESpinType::Gold ? View->GoldRewards : View->SimpleRewards;
    SetSpinCost(type);
    std::vector<std::string>& keys = type == ESpinType::Hard ? _hardRewards : _goldRewards;
    // A second statistics reply refills the wheel: its sectors are counted anew.
    keys.clear();
    size_t n = 0;
    for (const SpinRewardVo& reward : _spinRewardsDatabase->GetSpinRewardList(type)) {
        if (!reward.IsAvailable) continue;
        // The key's place in this list, plus one, is the sector number sent to the animator.
        // Unavailable rewards are left out of both the list and the sectors, which keeps the two
        // in step.
        keys.push_back(reward.Key);
        if (n >= views.size()) {
            core::Log::Error(Tag, "More rewards than sectors on the wheel; " + reward.Key + " is not drawn");
            // Counted on, though not drawn, so that n stays equal to the number of keys; every
            // further reward without a sector is logged too.
            ++n;
            continue;
        }
        const SpinRewardVo& shown = _spinRewardsDatabase->GetReward(reward.Key);
        SetIcon(views[n].Image, *_iconsDatabase, shown.Icon, Tag);
        views[n].Image.GetNode().SetActive(true);
        views[n].Text->SetText(GetRewardText(shown));
        ++n;
    }
    // Sectors without a reward show nothing.
    for (size_t empty = n; empty < views.size(); ++empty) {
        views[empty].Image.GetNode().SetActive(false);
        views[empty].Text->SetText("");
    }
}

std::string FortunesWheelController::GetRewardText(const SpinRewardVo& reward) {
    const int32_t value = _spinRewardService->GetRewardValue(reward);
    switch (reward.RewardType) {
        case ERewardType::Hard_Currency:
        case ERewardType::Jackpot:
        case ERewardType::Lootbox:
        case ERewardType::UnitsDrop: return "x" + std::to_string(value);
        case ERewardType::SpeedBoost: return "x2\n " + std::to_string(value) + " sec";
        case ERewardType::IncomeBoost: return "+400%\n " + std::to_string(value) + " sec";
        // The value is in seconds and the division drops the rest: 7200 gives "x2 h", and 5400
        // gives "x1 h".
        case ERewardType::TimeWarp: return "x" + std::to_string(value / 3600) + " h";
        default: break;
    }
    // A type without a text throws, which stops the layout of the wheel at that reward.
    core::ThrowArgumentOutOfRangeException("RewardType", "[FortunesWheelController] No text for the reward type " +
                                                             std::to_string(static_cast<int>(reward.RewardType)));
}

// Takes the time of the last spin in ticks. On the gold wheel both the ad button and the timer are
// hidden; on the other, the button shows while free spins remain and the timer once they are used
// up.
void FortunesWheelController::ActivateFreeSpinButton(int64_t ticks) {
    const bool none = _spinFreeCount <= 0;
    const bool gold = _currentSpinType == ESpinType::Gold;
    View->SpinByAdsContainer.SetActive(!gold && !none);
    View->Timer.SetActive(!gold && none);
    // Depends on the count alone, so the countdown goes on behind the gold wheel, where the timer
    // is hidden.
    _timerActive = none;
    // The wait is one day from the last spin, not up to midnight.
    _nextSpinTime = core::DateTime(ticks).AddDays(1);
    if (none) _signalBus->Fire(SignalFreeSpinsAvailableIn(_nextSpinTime));
    _signalBus->Fire(SignalNotificationImage(NotificationImagePlace::Spin, _spinFreeCount > 0));
}

void FortunesWheelController::Tick() {
    if (!_timerActive) return;
    const core::DateTime now = _clock->UtcNow();
    if (now < _nextSpinTime) {
        View->TimeLeft->SetText(DateTimeHelper::FormatTimeLeft(_nextSpinTime - now));
        return;
    }
    View->TimeLeft->SetText(DateTimeHelper::FormatTimeLeft(core::TimeSpan(0)));
    // Cleared so that the request goes out once and not on every later tick.
    // ActivateFreeSpinButton sets it again if there are still no free spins.
    _timerActive = false;
    _valtorApiManager->SpinRewards();
}

void FortunesWheelController::SwitchSpin() {
    const ESpinType type = _currentSpinType == ESpinType::Gold ? ESpinType::Hard : ESpinType::Gold;
    View->SwitchAnimator->SetBool(IsGoldHash, type == ESpinType::Gold);
    // The current type is not changed here but in OnGetSpinRewards, so this window and the odds
    // window follow the same signal.
    _signalBus->Fire(SignalGetSpinRewards(type));
}

void FortunesWheelController::OnGetSpinRewards(const SignalGetSpinRewards& signal) {
    SetSpinCost(signal.Type);
    // Has to follow SetSpinCost, because what is shown depends on the new current type.
    ActivateFreeSpinButton(_lastSpinDate);
}

// The price is not taken here: the server debits it and the balance comes
// back with the result, so a refused spin costs nothing.
void FortunesWheelController::SpinByHard() {
    // Counts each click, even one the player cannot pay for; the HardCount event below is sent
    // only once the spin has been requested.
    _analyticsWrapper->Event(EventKey::HardCountClick, SpinPlacement);
    const Currency price(ECurrencyType::Hard, mpz_class(_spinCost));
    if (_currenciesService->IsCanBuy(price)) {
        // The ring starts before the request, so a result that came back at once would not be
        // overridden by the rotation.
        RingRotation();
        _valtorApiManager->Spin(_currentSpinType == ESpinType::Hard ? ESpinType::Hard : ESpinType::Gold);
        _analyticsWrapper->Event(EventKey::HardCount, SpinPlacement);
        return;
    }
    // Starts at zero, so a player without a hard currency entry is short of the whole price.
    mpz_class balance;
    for (const Currency& currency : _currenciesService->GetCurrencies()) {
        if (currency.Type == ECurrencyType::Hard) balance = currency.Value;
    }
    const mpz_class missing = mpz_class(_spinCost) - balance;
    // With a price of 50 and a balance of 30, the signal carries 20. A difference too large for a
    // signed long is sent as 0.
    _signalBus->Fire(SignalNotEnoughHard(missing.fits_slong_p() ? missing.get_si() : 0));
    _signalBus->Fire(SignalWindowOpen(std::string(WindowTypes::NotEnoughCashWindow)));
}

// Only asks for the video; the spin itself is sent from OnAdVideoComplete. Without free spins a
// click does nothing.
void FortunesWheelController::SpinByAds() {
    if (_spinFreeCount <= 0) return;
    _adWrapper->PreloadAndShowVideo(AdPlace::Spin);
}

void FortunesWheelController::OnAdVideoComplete(const SignalAdVideoComplete& signal) {
    // Videos shown for other places report through the same signal and must not turn the wheel.
    if (!(signal.AdPlace == AdPlace::Spin)) return;
    RingRotation();
    // Ads is only the type sent with the request: the ring that turns and the keys searched for
    // the win still follow _currentSpinType.
    _valtorApiManager->Spin(ESpinType::Ads);
    --_spinFreeCount;
    // This spin counts as the last one, so if it used up the final free spin, the timer starts
    // with a full day.
    ActivateFreeSpinButton(_clock->UtcNowTicks());
    View->AdsSpinCount->SetText(std::to_string(_spinFreeCount));
}

ui::Animator& FortunesWheelController::Ring() {
    switch (_currentSpinType) {
        case ESpinType::Gold: return *View->GoldRingAnimator;
        case ESpinType::Hard: return *View->SimpleRingAnimator;
        default: break;
    }
    // Ads is a spin type without a ring of its own, so it must not become the current type.
    throw core::Exception("No ring found with type " + std::to_string(static_cast<int>(_currentSpinType)));
}

void FortunesWheelController::RingRotation() {
    // Locked until the spin is settled: RingSelect unlocks the buttons after its delay, and a
    // failed spin unlocks them at once.
    View->SetButtonInteractable(false);
    ui::Animator& ring = Ring();
    // Select may still be true from the previous win, so it is cleared before the ring is set
    // turning.
    ring.SetBool(SelectHash, false);
    ring.SetTrigger("Rotating");
}

const std::vector<std::string>& FortunesWheelController::CurrentKeys() const {
    return _currentSpinType == ESpinType::Hard ? _hardRewards : _goldRewards;
}

void FortunesWheelController::OnSpinRewardWin(const SignalSpinRewardWin& signal) {
    if (signal.ErrorCode.IsSuccess()) {
        const auto& keys = CurrentKeys();
        // Sectors are numbered from 1: with three keys, a win on the second gives 2. A key that is
        // not in the list leaves 0.
        int index = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == signal.Reply.Key) {
                index = static_cast<int>(i) + 1;
                break;
            }
        }
        RingSelect(index);
        return;
    }
    // A failed spin has no sector to stop on, so the rings are reset and the buttons freed before
    // the error window is asked for.
    ResetRings();
    View->SetButtonInteractable(true);
    RefreshBalance();
    _signalBus->Fire(SignalError(ErrorType::Error, _localizationProvider->Find("Error.UnknownErrorInGame") + " (" +
                                                       std::to_string(signal.ErrorCode.ErrorCode()) + ")"));
    _signalBus->Fire(SignalWindowOpen(std::string("ErrorMessageWindow")));
}

void FortunesWheelController::RingSelect(int index) {
    ui::Animator& ring = Ring();
    ring.SetBool(SelectHash, true);
    ring.SetInteger(SelectedItemHash, index);
    // A timer left from an earlier win would unlock the buttons too early for this one.
    _observableSelectTimer.Dispose();
    // The buttons stay locked for SelectSeconds after the sector is chosen, and only then is the
    // balance asked for.
    _observableSelectTimer = _scheduler->Timer(SelectSeconds, [this] {
        View->SetButtonInteractable(true);
        // The win has been applied by now; the server's balance replaces what it added.
        RefreshBalance();
        _observableSelectTimer.Dispose();
    });
}

// Resets both rings whatever the current type, so neither is left turning.
void FortunesWheelController::ResetRings() {
    View->SimpleRingAnimator->SetTrigger(ResetHash);
    View->GoldRingAnimator->SetTrigger(ResetHash);
}

// The balance is asked for through token validation, both after a win and after a failed spin.
void FortunesWheelController::RefreshBalance() { _valtorApiManager->TokenValidation(); }

}  // namespace tindrel
