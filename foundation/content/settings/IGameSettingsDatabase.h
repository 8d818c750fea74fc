/*
 * Lets callers read and replace the general settings record without knowing the table class that
 * stores it.
 */
#pragma once

#include "foundation/settings/GameSettingVo.h"

namespace tindrel {

// The game's general settings.
class IGameSettingsDatabase {
public:
    virtual ~IGameSettingsDatabase() = default;

    virtual const GameSettingVo& GameSetting() const = 0;
    virtual void SetGameSetting(const GameSettingVo& setting) = 0;
};

}  // namespace tindrel
