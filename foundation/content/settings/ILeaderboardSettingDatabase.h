#pragma once

#include "foundation/settings/LeaderboardSettingVo.h"

namespace tindrel {

// The leaderboards' update and share intervals.
class ILeaderboardSettingDatabase {
public:
    virtual ~ILeaderboardSettingDatabase() = default;

    virtual const LeaderboardSettingVo& LeaderboardSetting() const = 0;
    virtual void SetLeaderboardSetting(const LeaderboardSettingVo& setting) = 0;
};

}  // namespace tindrel
