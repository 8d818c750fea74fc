/*
 * Keeps the rows of all locations beside one animation record, both filled from the same JSON text
 * by way of JsonFields. The getters hand out references into these members, so whoever holds a
 * result must also keep the table alive.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/content/economy/ILevelLocationSettingsDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The location settings table, read from its JSON.
class LevelLocationSettingsDatabase final : public ILevelLocationSettingsDatabase {
public:
    static constexpr std::string_view TableName = "level_location_settings_config";
    static std::shared_ptr<LevelLocationSettingsDatabase> ReadJson(std::string_view text);

    const LocationSettingVo& GetLocationSettingById(int32_t locationId) const override;
    const LocationOpenAnimationSettingVo& GetLocationOpenAnimationSetting() const override { return _animationSettingVo; }
    // Counts rows, not distinct ids, so two rows with the same id count as 2.
    int32_t GetLocationCount() const override { return static_cast<int32_t>(_settings.size()); }

    static constexpr auto JsonFields() {
        // The strings are the keys looked for in the JSON, so renaming a member must leave them as
        // they are.
        return json::Fields(json::Field("_animationSettingVo", &LevelLocationSettingsDatabase::_animationSettingVo),
                            json::Field("_settings", &LevelLocationSettingsDatabase::_settings));
    }

private:
    LocationOpenAnimationSettingVo _animationSettingVo;
    std::vector<LocationSettingVo> _settings;
};

}  // namespace tindrel
