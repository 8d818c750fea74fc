/*
 * Builds the shop icon table from JSON text by handing it to ReadTable.
 */
#include "foundation/content/settings/ShopIconsDatabase.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<ShopIconsDatabase> ShopIconsDatabase::ReadJson(std::string_view text) {
    return ReadTable<ShopIconsDatabase>(text);
}

}  // namespace tindrel
