#pragma once

#include <any>

#include "foundation/signals/AdPlace.h"

namespace tindrel {

// Rewarded videos. Completion comes back as SignalAdVideoComplete.
class IAdVideoWrapper {
public:
    virtual ~IAdVideoWrapper() = default;
    virtual void PreloadAndShowVideo(const AdPlace& place, std::any userState) = 0;
};

// The advert wrapper; the economy uses only its rewarded videos.
class IAdWrapper : public virtual IAdVideoWrapper {};

}  // namespace tindrel
