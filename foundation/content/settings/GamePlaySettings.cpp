/*
 * Builds the gameplay settings record from JSON text by handing it to ReadTable.
 */
#include "foundation/content/settings/GamePlaySettings.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<GamePlaySettings> GamePlaySettings::ReadJson(std::string_view text) {
    return ReadTable<GamePlaySettings>(text);
}

}  // namespace tindrel
