/*
 * Builds the shop category table from JSON text by handing it to ReadTable.
 */
#include "foundation/content/settings/ShopCategoryDatabase.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<ShopCategoryDatabase> ShopCategoryDatabase::ReadJson(std::string_view text) {
    return ReadTable<ShopCategoryDatabase>(text);
}

}  // namespace tindrel
