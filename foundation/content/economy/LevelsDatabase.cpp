#include "foundation/content/economy/LevelsDatabase.h"

#include <algorithm>
#include <string>

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"
#include "foundation/content/TableChecks.h"

namespace tindrel {

const LevelModel& LevelsDatabase::GetLevel(int64_t experience) const {
    if (_levelsModel.empty()) ThrowEmptyTable("LevelsDatabase");
    for (auto row = _levelsModel.rbegin(); row != _levelsModel.rend(); ++row) {
        if (row->Experience <= experience) return *row;
    }
    return _levelsModel.front();
}

const LevelModel& LevelsDatabase::GetNextLevel(int32_t level) const {
    const int32_t maximum = GetMaximumLevel();
    // Widened so the last possible level does not overflow into a miss.
    const int32_t target = static_cast<int32_t>(std::min<int64_t>(int64_t{level} + 1, maximum));
    const LevelModel* row = FindFirst(_levelsModel, [&](const LevelModel& r) { return r.Level == target; });
    if (row == nullptr) ThrowContentMiss("[LevelsDatabase] Model not found level: " + std::to_string(target));
    return *row;
}

int32_t LevelsDatabase::GetMaximumLevel() const {
    if (_levelsModel.empty()) ThrowEmptyTable("LevelsDatabase");
    return _levelsModel.back().Level;
}

const LevelModel& LevelsDatabase::GetLevelModel(int32_t level) const {
    const LevelModel* row = FindFirst(_levelsModel, [&](const LevelModel& r) { return r.Level == level; });
    if (row == nullptr) ThrowNoMatch();
    return *row;
}

std::shared_ptr<LevelsDatabase> LevelsDatabase::ReadJson(std::string_view text) {
    auto table = ReadTable<LevelsDatabase>(text);
    // GetLevel and GetMaximumLevel take a row of any table, GetNextLevel asks for
    // level + 1 of every row but the last, and GetLevel scans the thresholds from
    // the end for the first one reached.
    const TableChecks checks("LevelsDatabase", TableName, "_levelsModel");
    const std::vector<LevelModel>& rows = table->_levelsModel;
    checks.HasRows(rows.size());
    checks.NotNegative(rows, "Level", &LevelModel::Level);
    checks.Ordered(rows, "Level", &LevelModel::Level, RowOrder::RisingByOne);
    checks.Ordered(rows, "Experience", &LevelModel::Experience, RowOrder::NotFalling);
    // The level-up pays the reward as coins.
    checks.WholeNumberText(rows, "Reward", &LevelModel::Reward);
    return table;
}

}  // namespace tindrel
