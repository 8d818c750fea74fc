#pragma once

#include "monetisation/ads/AAdUnitWrapper.h"

namespace tindrel {

// Interstitials over one ad network, reported as SignalAdInterstitial.
class AdInterstitialWrapper final : public AAdUnitWrapper {
public:
    using AAdUnitWrapper::AAdUnitWrapper;

    void Initialize();
    bool IsInterstitialLoaded() const { return _loaded; }
    void PreloadInterstitial() { Preload(); }
    void ShowInterstitial(const AdPlace& place);
    void PreloadAndShowInterstitial(const AdPlace& place);
    // The network's report.
    void OnInterstitialState(EAdInterstitialState state);

protected:
    void ManagerPreload() override { _manager->PreloadInterstitial(); }
};

}  // namespace tindrel
