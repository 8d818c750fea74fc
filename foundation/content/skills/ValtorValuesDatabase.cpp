/*
 * Builds the table from JSON text by instantiating the shared ReadTable template for it.
 */
#include "foundation/content/skills/ValtorValuesDatabase.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<ValtorValuesDatabase> ValtorValuesDatabase::ReadJson(std::string_view text) {
    return ReadTable<ValtorValuesDatabase>(text);
}

}  // namespace tindrel
