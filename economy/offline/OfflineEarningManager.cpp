/*
 * Turns the time between losing and regaining focus into an amount of soft currency the player can
 * claim. On leaving, the time is encoded and stored; on return it is read back, a time sync is
 * requested, and the answer triggers the calculation and queues the window. ConfirmEarning then
 * closes the cycle by announcing the claimed amount in a signal. The flags tie these steps
 * together: _waitTime covers the sync, _isOpened the window and _isOnOffer the unclaimed amount.
 */
#include "economy/offline/OfflineEarningManager.h"

#include <string>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/interfaces/WindowTypes.h"
#include "foundation/settings/OfflineTimeVo.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "foundation/signals/SignalScheduleOfflineEarningsNotification.h"
#include "foundation/signals/SignalSyncTime.h"
#include "foundation/signals/SignalTimeUpdated.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace tindrel {

namespace {

constexpr std::string_view kTag = "OfflineEarningManager";
// Digit d is stored as the character 'K' + d.
constexpr int kShift = 'K';

}  // namespace

OfflineEarningManager::OfflineEarningManager(std::shared_ptr<IDataService> dataService,
                                             std::shared_ptr<PlayerProfile> profile,
                                             std::shared_ptr<IOfflineEarningService> offlineEarningService,
                                             std::shared_ptr<IPopUpQueueService> popUpQueueService,
                                             std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<ITutorialController> tutorialController,
                                             std::shared_ptr<IOfflineEarningDatabase> offlineEarningDatabase,
                                             std::shared_ptr<ITimeProvider> timeProvider,
                                             std::shared_ptr<engine::IReachability> reachability)
    : _dataService(std::move(dataService)),
      _profile(std::move(profile)),
      _offlineEarningService(std::move(offlineEarningService)),
      _popUpQueueService(std::move(popUpQueueService)),
      _signalBus(std::move(signalBus)),
      _tutorialController(std::move(tutorialController)),
      _offlineEarningDatabase(std::move(offlineEarningDatabase)),
      _timeProvider(std::move(timeProvider)),
      _reachability(std::move(reachability)) {}

void OfflineEarningManager::Initialize() {
    _disposables.Add(_signalBus->Subscribe<SignalAppFocus>([this](const SignalAppFocus& s) { OnAppFocus(s.IsFocus); }));
    _disposables.Add(SubscribeTotal<SignalWindowOpen>(
        *_signalBus, kTag, [this](const SignalWindowOpen& s) { OnWindowOpen(s.WindowType); }));
}

// _timeUpdated is held apart from the others because it lives for one sync at a time, so it needs
// its own disposal here.
void OfflineEarningManager::Dispose() {
    _timeUpdated.Dispose();
    _disposables.Dispose();
}

// Shifts each decimal digit by the same offset: 1700 is stored as "LRKK", since 'K' stands for 0,
// 'L' for 1 and 'R' for 7.
void OfflineEarningManager::SaveTime(int64_t time) {
    std::string encoded;
    for (char digit : std::to_string(time)) {
        // A minus sign is the one non-digit std::to_string can give for an integer. Returning here
        // leaves the previously stored time untouched.
        if (digit < '0' || digit > '9') {
            core::Log::Warning(kTag, "A negative leave time is not stored");
            return;
        }
        encoded.push_back(static_cast<char>(digit - '0' + kShift));
    }
    _dataService->SetObject(StoredKeys::OfflineTime, OfflineTimeVo(encoded));
    // A kill in the background must not lose it.
    _dataService->Save();
}

// Reverses SaveTime and returns -1 for an absent or unreadable value, which OnAppFocus then treats
// as no absence. Reading does not remove the entry.
int64_t OfflineEarningManager::LoadTime() {
    if (!_dataService->Has(StoredKeys::OfflineTime)) return -1;
    const auto stored = _dataService->GetObject<OfflineTimeVo>(StoredKeys::OfflineTime);
    // A null object becomes an empty string, which the check on digits below rejects.
    const std::string encoded = stored ? stored->GetTime() : std::string();
    std::string digits;
    for (char c : encoded) {
        const int digit = c - kShift;
        // Stopping early leaves digits shorter than encoded, and the size comparison below catches
        // that: "LR?K" yields two digits out of four and is refused.
        if (digit < 0 || digit > 9) break;
        digits.push_back(static_cast<char>('0' + digit));
    }
    // Eighteen digits always fit a signed 64-bit value; a server time has thirteen.
    if (digits.empty() || digits.size() != encoded.size() || digits.size() > 18) {
        core::Log::Warning(kTag, "The stored leave time does not read as a time; it is ignored");
        return -1;
    }
    return std::stoll(digits);
}

void OfflineEarningManager::OnAppFocus(bool isFocus) {
    core::Log::Info(kTag, "OnAppFocus");
    // Until the tutorial is complete no leave time is stored and no return is computed.
    if (!_tutorialController->IsTutorialComplete()) return;
    if (!isFocus) {
        // Stored also while the window is open: the player may leave from it.
        SaveTime(_timeProvider->NetworkTimeMM().Value());
        // With nobody working there is nothing to announce, so no notification is scheduled,
        // though the leave time is still stored.
        if (_profile->WorkingUnits.Count() > 0) {
            _signalBus->Fire(SignalScheduleOfflineEarningsNotification(
                _offlineEarningDatabase->GetOfflineEarningVo().MaxOfflineTime));
        }
        return;
    }
    // An open window still shows its amount, and without a connection the time cannot be synced.
    // The stored time is kept in both cases.
    if (_isOpened || !_reachability->IsInternetReachable()) return;
    _offlineDate = LoadTime();
    if (_offlineDate > 0 && !_waitTime) {
        _waitTime = true;
        // Subscribed before the sync is requested, so that an answer arriving during Fire is not
        // missed.
        _timeUpdated = _signalBus->Subscribe<SignalTimeUpdated>([this] { OnTimeUpdated(); });
        _signalBus->Fire(SignalSyncTime{});
    }
}

void OfflineEarningManager::OnTimeUpdated() {
    _waitTime = false;
    // One answer is enough; later time updates must not compute the same absence again.
    _timeUpdated.Dispose();
    // The absence is now being paid; a leave time stored since belongs to the next one.
    if (LoadTime() == _offlineDate) {
        // Removed and saved before the length is checked, so an absence that is too short is used
        // up too, and a restart cannot pay it twice.
        _dataService->Delete(StoredKeys::OfflineTime);
        _dataService->Save();
    }

    const OfflineEarningVo& settings = _offlineEarningDatabase->GetOfflineEarningVo();
    // The subtraction is done in 64-bit integers and only the difference becomes a float, which
    // could not hold a thirteen-digit millisecond time exactly. Dividing by 1000 gives seconds.
    float away = static_cast<float>(_timeProvider->NetworkTimeMM().Value() - _offlineDate) / 1000.0f;
    if (away < static_cast<float>(settings.MinOfflineTime)) return;
    // With bounds of 60 and 7200 seconds, 30 seconds away pay nothing, 60 count in full and 10000
    // count as 7200.
    if (away > static_cast<float>(settings.MaxOfflineTime)) away = static_cast<float>(settings.MaxOfflineTime);

    OfflineEarnings = _offlineEarningService->FastForward(static_cast<int64_t>(away), *_profile);
    _isOnOffer = OfflineEarnings.Value > 0;
    if (!_isOnOffer || _isAwaitOpen) return;
    _popUpQueueService->AddPopUp(std::string(WindowTypes::OfflineEarningsWindow));
    _isAwaitOpen = true;
}

void OfflineEarningManager::OnWindowOpen(const std::string& windowType) {
    if (windowType != WindowTypes::OfflineEarningsWindow) return;
    _isOpened = true;
    _isAwaitOpen = false;
}

// Works on a copy of the amount: 100 on offer with an Ads multiplier of 2 is announced as 200,
// while None leaves it at 100. An unknown type throws before any flag changes, so the offer
// stands.
bool OfflineEarningManager::ConfirmEarning(OfflineEarningType type) {
    const OfflineEarningVo& settings = _offlineEarningDatabase->GetOfflineEarningVo();
    mpz_class amount = OfflineEarnings.Value;
    switch (type) {
        case OfflineEarningType::None:
            break;
        case OfflineEarningType::Ads:
            amount *= settings.MultiplyAds;
            break;
        case OfflineEarningType::Hard:
            amount *= settings.MultiplyHard;
            break;
        default:
            throw core::ArgumentOutOfRangeException("type");
    }
    _isOpened = false;
    if (!_isOnOffer) {
        core::Log::Warning(kTag, "Nothing is on offer; the claim pays nothing");
        return false;
    }
    // Cleared before the signal goes out, so a second claim, even one made from a listener, finds
    // nothing on offer.
    _isOnOffer = false;
    _signalBus->Fire(SignalOfflineEarningClaimed(amount));
    return true;
}

}  // namespace tindrel
