#pragma once

#include <cstdint>
#include <memory>

#include "foundation/interfaces/IAdWrapper.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/storage/IDataService.h"
#include "foundation/records/AdsLimitVo.h"
#include "monetisation/ads/IAdsService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Limited ads: banner shows and interstitial preloads pass only while the
// day's window has room. A window lasts from its first test to the first test
// on a later UTC calendar day of the server clock; it is kept under
// "game.adslimit" and read back when the service starts.
class AdsService final : public IAdsService, public di::IInitializable {
public:
    using Interfaces = di::Types<IAdsService>;
    using Deps = di::Inject<di::SignalBus, IDataService, IAdWrapper, ITimeProvider>;

    AdsService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IDataService> dataService,
               std::shared_ptr<IAdWrapper> adWrapper, std::shared_ptr<ITimeProvider> timeProvider);

    void Initialize() override;

    void HideBanner() override;
    void ShowBanner(const AdPlace& place) override;
    void PreloadInterstitial() override;
    void ShowInterstitial(const AdPlace& place) override;
    void PreloadVideo(const AdPlace& place) override;
    void ShowVideo() override {}
    void ShowVideo(std::any) override {}

    // Counts one ad in the current window and stores the window.
    void AddAdsCountLimit();
    // Whether an ad may be shown now; shows "Error.AdsShowLimit" when the window is full.
    bool CheckAvailableAds();

    // The most ads per window; 0 (the start) lets none through.
    void SetMaxAdsCount(int32_t maxAdsCount) { _maxAdsCount = maxAdsCount; }
    int32_t MaxAdsCount() const { return _maxAdsCount; }
    const AdsLimitVo& Limit() const { return _adsLimit; }

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<IAdWrapper> _adWrapper;
    std::shared_ptr<ITimeProvider> _timeProvider;
    int32_t _maxAdsCount = 0;
    AdsLimitVo _adsLimit;
};

}  // namespace tindrel
