/*
 * Builds the icon table from JSON text by handing it to ReadTable.
 */
#include "foundation/content/settings/IconsDatabase.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<IconsDatabase> IconsDatabase::ReadJson(std::string_view text) {
    return ReadTable<IconsDatabase>(text);
}

}  // namespace tindrel
