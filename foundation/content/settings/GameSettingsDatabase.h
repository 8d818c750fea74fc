/*
 * Wraps a single settings record that is filled from JSON or overwritten through the setter, and
 * hands it out by const reference.
 */
#pragma once

#include <memory>
#include <string_view>

#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The game settings table, read from its JSON.
class GameSettingsDatabase final : public IGameSettingsDatabase {
public:
    static constexpr std::string_view TableName = "game_settings_config";
    static std::shared_ptr<GameSettingsDatabase> ReadJson(std::string_view text);

    const GameSettingVo& GameSetting() const override { return setting; }
    // Assigns into the same member, so a reference taken earlier from GameSetting() shows the new
    // values.
    void SetGameSetting(const GameSettingVo& value) override { setting = value; }

    static constexpr auto JsonFields() { return json::Fields(json::Field("setting", &GameSettingsDatabase::setting)); }

private:
    GameSettingVo setting;
};

}  // namespace tindrel
