#pragma once

#include <string>

namespace tindrel {

struct DevToDevKeysVo {
    std::string AppId;
    std::string AppSecret;
};

class IDevToDevAnalyticSettingDatabase {
public:
    virtual ~IDevToDevAnalyticSettingDatabase() = default;
    virtual DevToDevKeysVo GetKeys() const = 0;
    virtual bool IsDebugMode() const = 0;
};

// The DevToDev settings asset. The keys are deployment secrets: empty here,
// supplied at run time, never logged.
class DevToDevAnalyticSettingDatabase final : public IDevToDevAnalyticSettingDatabase {
public:
    DevToDevKeysVo androidKeys;
    DevToDevKeysVo iosKeys;
    bool debugMode = false;

    DevToDevKeysVo GetKeys() const override { return androidKeys; }
    bool IsDebugMode() const override { return debugMode; }
};

}  // namespace tindrel
