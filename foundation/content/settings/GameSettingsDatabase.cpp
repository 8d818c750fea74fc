/*
 * Builds the game settings table from JSON text by handing it to ReadTable.
 */
#include "foundation/content/settings/GameSettingsDatabase.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<GameSettingsDatabase> GameSettingsDatabase::ReadJson(std::string_view text) {
    return ReadTable<GameSettingsDatabase>(text);
}

}  // namespace tindrel
