#include "foundation/content/economy/IncomeSettings.h"

#include <string>

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"
#include "foundation/content/TableChecks.h"

namespace tindrel {

int32_t IncomeSettings::GetPlaces(int32_t level) const {
    int32_t sum = 0;
    // The walk stops at the level's own row, so rows after it never count.
    for (const InclomeLevelPlace& row : _levels) {
        if (row.Level == level) return sum + row.Place;
        if (row.Level < level) sum += row.Place;
    }
    ThrowContentMiss("[IncomeSettings] Model not found level: " + std::to_string(level));
}

int32_t IncomeSettings::GetPlaceByLevel(int32_t level) const {
    const InclomeLevelPlace* row = FindFirst(_levels, [&](const InclomeLevelPlace& r) { return r.Level == level; });
    if (row == nullptr) ThrowNoMatch();
    return row->Place;
}

std::shared_ptr<IncomeSettings> IncomeSettings::ReadJson(std::string_view text) {
    auto table = ReadTable<IncomeSettings>(text);
    // GetPlaces adds up the rows before the level's own row and stops there. No
    // player level is negative (the levels table refuses them), so a negative row
    // would only add its places to every level.
    const TableChecks checks("IncomeSettings", TableName, "_levels");
    checks.NotNegative(table->_levels, "Level", &InclomeLevelPlace::Level);
    checks.Ordered(table->_levels, "Level", &InclomeLevelPlace::Level, RowOrder::Rising);
    return table;
}

}  // namespace tindrel
