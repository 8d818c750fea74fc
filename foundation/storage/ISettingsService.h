#pragma once

#include <memory>

#include "foundation/settings/SettingsVo.h"

namespace tindrel {

// Loads and stores the player's option switches under "game.settings".
class ISettingsService {
public:
    virtual ~ISettingsService() = default;
    virtual std::shared_ptr<SettingsVo> GetSetting() = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void SetDefault() = 0;
};

}  // namespace tindrel
