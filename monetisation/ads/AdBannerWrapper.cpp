/*
 * Passes banner requests on only when they change something: a flag set on show and cleared on
 * hide makes a second show, or a hide with nothing shown, do nothing.
 */
#include "monetisation/ads/AdBannerWrapper.h"

#include <utility>

#include "foundation/signals/SignalAdImpression.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

AdBannerWrapper::AdBannerWrapper(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IAdManager> manager)
    : _signalBus(std::move(signalBus)), _manager(std::move(manager)) {}

void AdBannerWrapper::ShowBanner(const AdPlace& place) {
    if (_isBannerActive) return;
    _isBannerActive = true;
    _manager->ShowBanner();
    // Repeated shows return above, so each showing counts one impression.
    _signalBus->Fire(SignalAdImpression(EAdType::mma, place));
}

void AdBannerWrapper::HideBanner() {
    if (!_isBannerActive) return;
    _manager->HideBanner();
    _isBannerActive = false;
}

}  // namespace tindrel
