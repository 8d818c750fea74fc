/*
 * Fixes the build type and advert switch by macros at compile time; only configsDownload comes
 * from the caller.
 */
#include "startup/installers/BuildSetting.h"

namespace tindrel {

BuildSetting BuildSetting::OfThisBuild(bool configsDownload) {
#ifdef NDEBUG
    BuildSetting setting(tindrel::BuildType::Release, configsDownload);
#else
    BuildSetting setting(tindrel::BuildType::Debug, configsDownload);
#endif
#ifdef TINDREL_AD_NETWORK
    setting.WithAdNetwork(true);
#endif
    return setting;
}

}  // namespace tindrel
