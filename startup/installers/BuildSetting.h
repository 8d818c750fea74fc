#pragma once

#include "startup/installers/IBuildSetting.h"

namespace tindrel {

// The build's setting, fixed when the application is built: a release build
// unless the build type says otherwise.
class BuildSetting final : public IBuildSetting {
public:
    BuildSetting(tindrel::BuildType buildType, bool configsDownload)
        : _buildType(buildType), _configsDownload(configsDownload) {}

    // What this binary was compiled as: NDEBUG builds are release builds.
    static BuildSetting OfThisBuild(bool configsDownload);

    tindrel::BuildType BuildType() const override { return _buildType; }
    bool ConfigsDownload() const override { return _configsDownload; }
    bool IsDebug() const { return _buildType != tindrel::BuildType::Release; }

private:
    tindrel::BuildType _buildType;
    bool _configsDownload;
};

}  // namespace tindrel
