#include "startup/installers/BuildSetting.h"

namespace tindrel {

BuildSetting BuildSetting::OfThisBuild(bool configsDownload) {
#ifdef NDEBUG
    return BuildSetting(tindrel::BuildType::Release, configsDownload);
#else
    return BuildSetting(tindrel::BuildType::Debug, configsDownload);
#endif
}

}  // namespace tindrel
