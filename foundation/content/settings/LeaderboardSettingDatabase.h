/*
 * Wraps one leaderboard settings record, filled from JSON or overwritten through the setter.
 * Readers share the stored record by const reference and must not outlive the table.
 */
#pragma once

#include <memory>
#include <string_view>

#include "foundation/content/settings/ILeaderboardSettingDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The leaderboard settings table, read from its JSON.
class LeaderboardSettingDatabase final : public ILeaderboardSettingDatabase {
public:
    static constexpr std::string_view TableName = "leaderboard_config";
    static std::shared_ptr<LeaderboardSettingDatabase> ReadJson(std::string_view text);

    const LeaderboardSettingVo& LeaderboardSetting() const override { return leaderboardSetting; }
    // Copies into the existing member, so references from LeaderboardSetting() stay valid and show
    // the new values.
    void SetLeaderboardSetting(const LeaderboardSettingVo& value) override { leaderboardSetting = value; }

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("leaderboardSetting", &LeaderboardSettingDatabase::leaderboardSetting));
    }

private:
    LeaderboardSettingVo leaderboardSetting;
};

}  // namespace tindrel
