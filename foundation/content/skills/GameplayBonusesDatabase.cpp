/*
 * Builds the gameplay bonuses table from its JSON text through the shared ReadTable template.
 */
#include "foundation/content/skills/GameplayBonusesDatabase.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<GameplayBonusesDatabase> GameplayBonusesDatabase::ReadJson(std::string_view text) {
    return ReadTable<GameplayBonusesDatabase>(text);
}

}  // namespace tindrel
