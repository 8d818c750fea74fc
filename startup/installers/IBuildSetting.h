#pragma once

#include <cstdint>

namespace tindrel {

enum class BuildType : int32_t {
    Debug = 0,
    Release = 1,
};

// Whether this build is a release build, and whether it takes the content
// configs the backend sends.
class IBuildSetting {
public:
    virtual ~IBuildSetting() = default;
    virtual tindrel::BuildType BuildType() const = 0;
    virtual bool ConfigsDownload() const = 0;
};

}  // namespace tindrel
