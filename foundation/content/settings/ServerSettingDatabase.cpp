/*
 * Builds the server settings record from JSON text by handing the text to ReadTable.
 */
#include "foundation/content/settings/ServerSettingDatabase.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<ServerSettingDatabase> ServerSettingDatabase::ReadJson(std::string_view text) {
    return ReadTable<ServerSettingDatabase>(text);
}

}  // namespace tindrel
