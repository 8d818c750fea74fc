/*
 * Finds the box row set for one exact unit level. Rows are not ranges: with MaxLevelUnit 5 and 10
 * in the table, level 7 fails rather than taking either.
 */
#include "foundation/content/economy/BoxesSettings.h"

#include <string>

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

const BoxSettingVo& BoxesSettings::GetBox(int32_t level) const {
    const BoxSettingVo* row = FindFirst(Boxes, [&](const BoxSettingVo& r) { return r.MaxLevelUnit == level; });
    if (row == nullptr) ThrowContentMiss("[BoxesSettings] Model not found level: " + std::to_string(level));
    return *row;
}

std::shared_ptr<BoxesSettings> BoxesSettings::ReadJson(std::string_view text) {
    return ReadTable<BoxesSettings>(text);
}

}  // namespace tindrel
