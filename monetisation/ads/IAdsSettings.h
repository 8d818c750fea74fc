#pragma once

#include <string>

namespace tindrel {

// The ad network's SDK key and ad-unit ids.
class IAdsSettings {
public:
    virtual ~IAdsSettings() = default;
    virtual std::string AppId() const = 0;
    virtual std::string BannerId() const = 0;
    virtual std::string RewardedVideoId() const = 0;
    virtual std::string InterstitialId() const = 0;
};

}  // namespace tindrel
