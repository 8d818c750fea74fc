/*
 * Builds the offline earnings table from its JSON text, with no row checks added here.
 */
#include "foundation/content/economy/OfflineEarningDatabase.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<OfflineEarningDatabase> OfflineEarningDatabase::ReadJson(std::string_view text) {
    return ReadTable<OfflineEarningDatabase>(text);
}

}  // namespace tindrel
