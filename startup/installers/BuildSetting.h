#pragma once

#include "startup/installers/IBuildSetting.h"

namespace tindrel {

// The build's setting, fixed when the application is built: a release build
// unless the build type says otherwise.
class BuildSetting final : public IBuildSetting {
public:
    BuildSetting(tindrel::BuildType buildType, bool configsDownload)
        : _buildType(buildType), _configsDownload(configsDownload) {}

    // What this binary was compiled as: NDEBUG builds are release builds, and
    // TINDREL_AD_NETWORK builds show adverts from the ad network.
    static BuildSetting OfThisBuild(bool configsDownload);

    tindrel::BuildType BuildType() const override { return _buildType; }
    bool ConfigsDownload() const override { return _configsDownload; }
    bool IsDebug() const { return _buildType != tindrel::BuildType::Release; }

    // Whether the game scene shows adverts from the ad network; without it
    // (the default) every ad-paid feature is a free action.
    bool AdNetwork() const { return _adNetwork; }
    BuildSetting& WithAdNetwork(bool adNetwork) {
        _adNetwork = adNetwork;
        return *this;
    }

private:
    tindrel::BuildType _buildType;
    bool _configsDownload;
    bool _adNetwork = false;
};

}  // namespace tindrel
