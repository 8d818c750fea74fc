/*
 * Hands the JSON text to the shared table reader, instantiated for this table's type.
 */
#include "ui/framework/services/LocalizationData.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<LocalizationData> LocalizationData::ReadJson(std::string_view text) {
    return ReadTable<LocalizationData>(text);
}

}  // namespace tindrel
