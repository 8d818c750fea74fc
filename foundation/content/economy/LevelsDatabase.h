#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/content/economy/LevelModel.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Player levels by experience. Reading refuses a table without rows, a negative
// level, a level that is not one above the row before, or a threshold below the
// row before: the look-ups below rely on each. A reward must be empty or a whole
// number of coins, which the level-up pays.
class LevelsDatabase {
public:
    static constexpr std::string_view TableName = "levels_config";
    static std::shared_ptr<LevelsDatabase> ReadJson(std::string_view text);

    // The highest row whose threshold the experience has reached; the first row when
    // it reaches none (a negative experience included).
    const LevelModel& GetLevel(int64_t experience) const;
    // The row of level + 1, or of the last level once there.
    const LevelModel& GetNextLevel(int32_t level) const;
    // The level of the last row.
    int32_t GetMaximumLevel() const;
    const LevelModel& GetLevelModel(int32_t level) const;

    const std::vector<LevelModel>& Levels() const { return _levelsModel; }

    static constexpr auto JsonFields() { return json::Fields(json::Field("_levelsModel", &LevelsDatabase::_levelsModel)); }

private:
    std::vector<LevelModel> _levelsModel;
};

}  // namespace tindrel
