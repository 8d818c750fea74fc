/*
 * Builds the bonus power table from its JSON text through the shared ReadTable template.
 */
#include "foundation/content/skills/BonusPowerDatabase.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<BonusPowerDatabase> BonusPowerDatabase::ReadJson(std::string_view text) {
    return ReadTable<BonusPowerDatabase>(text);
}

}  // namespace tindrel
