#pragma once

#include <memory>

#include "foundation/signals/AdPlace.h"
#include "monetisation/ads/IAdManager.h"
#include "platform/di/Fwd.h"

namespace tindrel {

// Banners over one ad network: at most one shown at a time.
class AdBannerWrapper {
public:
    AdBannerWrapper(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IAdManager> manager);

    bool IsBannerActive() const { return _isBannerActive; }
    void ShowBanner(const AdPlace& place);
    void HideBanner();

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IAdManager> _manager;
    bool _isBannerActive = false;
};

}  // namespace tindrel
