#pragma once

#include "foundation/settings/ServerSettingVo.h"

namespace tindrel {

// The backend-tunable settings of the application-settings reply.
class IServerSettingDatabase {
public:
    virtual ~IServerSettingDatabase() = default;

    virtual const ServerSettingVo& Setting() const = 0;
    virtual void SetSetting(const ServerSettingVo& setting) = 0;
};

}  // namespace tindrel
