#include "foundation/content/economy/HangarsSettings.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"
#include "foundation/content/TableChecks.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tindrel {

const HangarLevelVo& HangarsSettings::Get(int32_t level) const {
    const HangarLevelVo* row = FindFirst(Level, [&](const HangarLevelVo& r) { return r.Level == level; });
    if (row != nullptr) return *row;
    if (Level.empty()) ThrowEmptyTable("HangarsSettings");
    core::Log::WriteLine(core::LogLevel::Error,
                         core::Format("[HangarsSettings] There is no such level: {0}. Returning last!", {level}));
    return Level.back();
}

std::shared_ptr<HangarsSettings> HangarsSettings::ReadJson(std::string_view text) {
    auto table = ReadTable<HangarsSettings>(text);
    // A level beyond the table gets the last row, as the top of the table; a
    // negative row could never be a player's level.
    const TableChecks checks("HangarsSettings", TableName, "Level");
    checks.HasRows(table->Level.size());
    checks.NotNegative(table->Level, "Level", &HangarLevelVo::Level);
    checks.Ordered(table->Level, "Level", &HangarLevelVo::Level, RowOrder::Rising);
    return table;
}

}  // namespace tindrel
