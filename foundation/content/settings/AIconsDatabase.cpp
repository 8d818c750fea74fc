/*
 * Finds a sprite by exact name in the rows of the derived table, whose DbName() goes into the
 * error on a miss.
 */
#include "foundation/content/settings/AIconsDatabase.h"

#include "foundation/content/ContentErrors.h"

namespace tindrel {

const Sprite& AIconsDatabase::Get(const std::string& name) const {
    const IconsVo* row = FindFirst(Icons(), [&](const IconsVo& r) { return r.Name == name; });
    if (row == nullptr) ThrowContentMiss("[" + std::string(DbName()) + "] There is no Sprite with name: " + name);
    return row->Sprite;
}

}  // namespace tindrel
