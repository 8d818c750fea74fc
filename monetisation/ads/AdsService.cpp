/*
 * Puts a daily limit in front of an ad wrapper. Banner shows and interstitial preloads ask
 * CheckAvailableAds, which compares the window's count with the limit; a pass does not raise the
 * count, AddAdsCountLimit does. Initialize reads the window into `_adsLimit`, where the check may
 * begin a new day; that change reaches storage with the next AddAdsCountLimit.
 */
#include "monetisation/ads/AdsService.h"

#include <cstdint>
#include <exception>
#include <utility>

#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/storage/StoredKeys.h"
#include "foundation/utils/DateTimeHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "AdsService";
constexpr int64_t DayMilliseconds = 24LL * 60 * 60 * 1000;

// The UTC calendar day of a server time; times the calendar cannot hold count
// as the day before all days, so a bad stored window is simply replaced.
int64_t DayOf(int64_t milliseconds) {
    try {
        return DateTimeHelper::ToShortDateTime(milliseconds).ToUnixMilliseconds() / DayMilliseconds;
    } catch (const std::exception&) {
        // As the lowest value, this makes an impossible stored day older than today, while an
        // impossible present time opens no new window.
        return INT64_MIN;
    }
}

}  // namespace

AdsService::AdsService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IDataService> dataService,
                       std::shared_ptr<IAdWrapper> adWrapper, std::shared_ptr<ITimeProvider> timeProvider)
    : _signalBus(std::move(signalBus)),
      _dataService(std::move(dataService)),
      _adWrapper(std::move(adWrapper)),
      _timeProvider(std::move(timeProvider)) {
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
    if (!_dataService) core::ThrowArgumentNullException("dataService");
    if (!_adWrapper) core::ThrowArgumentNullException("adWrapper");
    if (!_timeProvider) core::ThrowArgumentNullException("timeProvider");
}

// The window survives a restart; an unreadable or impossible record starts afresh.
void AdsService::Initialize() {
    AdsLimitVo stored = _dataService->GetObject<AdsLimitVo>(StoredKeys::AdsLimit, AdsLimitVo());
    // A LastData of -1 passes as a window that has not begun; CheckAvailableAds stamps it with the
    // current time.
    if (stored.ShowsCount < 0 || stored.LastData < -1) {
        core::Log::Warning(Tag, "The stored ad window is not valid: a new one begins");
        stored = AdsLimitVo();
    }
    _adsLimit = stored;
}

void AdsService::HideBanner() { _adWrapper->HideBanner(); }

void AdsService::ShowBanner(const AdPlace& place) {
    if (CheckAvailableAds()) _adWrapper->ShowBanner(place);
}

void AdsService::PreloadInterstitial() {
    if (CheckAvailableAds()) _adWrapper->PreloadInterstitial();
}

void AdsService::ShowInterstitial(const AdPlace& place) { _adWrapper->ShowInterstitial(place); }

void AdsService::PreloadVideo(const AdPlace&) { CheckAvailableAds(); }

void AdsService::AddAdsCountLimit() {
    // The count stops at the top of the range, where one more step would overflow a signed
    // integer.
    if (_adsLimit.ShowsCount < INT32_MAX) ++_adsLimit.ShowsCount;
    _dataService->SetObject(StoredKeys::AdsLimit, _adsLimit);
    _dataService->Save();
}

bool AdsService::CheckAvailableAds() {
    // A limit of zero or less refuses without firing the notice.
    if (_maxAdsCount <= 0) return false;
    const int64_t now = _timeProvider->NetworkTimeMM().Value();
    if (_adsLimit.LastData < 0) _adsLimit.LastData = now;
    // Later days alone open a new window, so a clock that steps back keeps the old count.
    if (DayOf(now) > DayOf(_adsLimit.LastData)) {
        _adsLimit.LastData = now;
        _adsLimit.ShowsCount = 0;
    }
    // With a limit of 3, counts 0, 1 and 2 pass and 3 fires the notice.
    if (_adsLimit.ShowsCount < _maxAdsCount) return true;
    _signalBus->Fire(SignalGameplayNotification("Error.AdsShowLimit"));
    return false;
}

}  // namespace tindrel
