#pragma once

#include <any>

#include "monetisation/ads/AAdUnitWrapper.h"

namespace tindrel {

// Rewarded videos over one ad network, reported as SignalAdVideo; a video
// watched to the end fires SignalAdVideoComplete for its request's place.
class AdVideoWrapper final : public AAdUnitWrapper {
public:
    using AAdUnitWrapper::AAdUnitWrapper;

    void Initialize();
    bool IsVideoLoaded() const { return _loaded; }
    void PreloadVideo() { Preload(); }
    bool ShowVideo(const AdPlace& place, std::any userState);
    void PreloadAndShowVideo(const AdPlace& place, std::any userState);
    // The network's report.
    void OnVideoState(EAdVideoState state);

protected:
    void ManagerPreload() override { _manager->PreloadVideo(); }

private:
    std::any _userState;
};

}  // namespace tindrel
